// The display's libraries (dbus, Mesa's drivers) keep allocations until exit and unload their modules
// first, so a leak report cannot even name them; leak checking is left to the other test programs.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
