# tests of the widget behaviours
