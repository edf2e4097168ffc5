#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few blocks for as long as it is loaded. Were it unloaded on the way out,
// the leak checker would find them with no owner.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
