// What LeakSanitizer must know about the system's font and graphics libraries. Other builds get nothing from this file.

#ifdef __SANITIZE_ADDRESS__

/// Fontconfig links its caches by offsets, which the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

/// Keeps the OpenGL driver loaded when a window closes, or all that its globals hold would count as leaked.
extern "C" int dlclose(void*) noexcept {
  return 0;
}

#endif
