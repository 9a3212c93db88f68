# tests of the runtime facilities
