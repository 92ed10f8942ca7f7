// What LeakSanitizer must know about the system's font and graphics libraries. Other builds get nothing from this file.

#ifdef __SANITIZE_ADDRESS__

/// AddressSanitizer's watch on `__tls_get_addr` must guess where glibc keeps the bounds of a library's thread-local
/// block. For the blocks that glibc allocates for the OpenGL driver's libraries (Mesa, LLVM, Z3, libelf) it cannot, and
/// now and then a block at an unlucky address passes for one it can: the bounds it then reads are garbage, and
/// LeakSanitizer's tracer crashes scanning them as the program ends. Those blocks are heap allocations that the
/// thread's own table points to, so the checker still sees everything they hold without the watch.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

/// Fontconfig links its caches by offsets, which the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

/// Keeps the OpenGL driver loaded when a window closes, or all that its globals hold would count as leaked.
extern "C" int dlclose(void*) noexcept {
  return 0;
}

#endif
