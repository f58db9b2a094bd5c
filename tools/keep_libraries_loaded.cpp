// Part of the sanitized executables only. The graphics driver keeps memory in its own globals,
// which would all be reported as leaked once it is unloaded; so nothing is.
extern "C" int dlclose(void*) {
  return 0;
}
