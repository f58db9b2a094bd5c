// Part of the sanitized executables only. It keeps the system's libraries out of the leak reports.

// The graphics driver keeps memory in its own globals, all of which would count as leaked once it
// is unloaded. So nothing is.
extern "C" int dlclose(void*) {
  return 0;
}

// SDL leaves its connection to the desktop's message bus open.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

// g++ 12's runtime guesses the size of a loaded library's thread-local storage from its address.
// Now and then it guesses wrong for the graphics driver's, and the leak check crashes at exit.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
