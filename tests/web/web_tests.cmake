# Browser tests: filled below
