# tests of the table, saving, copying, About
