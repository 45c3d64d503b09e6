// Placeholder until the application sources exist.
