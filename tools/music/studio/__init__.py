"""Turns text scores into the charts, songs and sounds of Purrlo Cats."""
