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
