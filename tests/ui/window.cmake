# tests of the window, start-up and entry
