import Content

// The program's root window; main gives it the shared core objects as initial properties.
Content {
}
