// Linked into a program instrumented for profile-guided optimisation (with --wrap=_Exit): _Exit
// ends the program without the exit handlers that write the profile, so the profile is written first.
extern "C" void __gcov_dump();
extern "C" [[noreturn]] void __real__Exit(int status);

extern "C" [[noreturn]] void __wrap__Exit(int status) {
  __gcov_dump();
  __real__Exit(status);
}
