// Graphics tests under the leak checker. The GL driver keeps allocations until the process ends and SDL unloads
// it at shutdown, which leaves its leaks unattributable; keeping its libraries loaded from the start lets them be
// named and suppressed, while our own leaks are still reported. Serves every test that makes a display.

#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri\nleak:libEGL_mesa\nleak:libglapi\nleak:libLLVM\n";
}

namespace {

const bool g_driverKept = [] {
    for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libglapi.so.0", "libGLESv2.so.2",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    return true;
}();

}  // namespace

#endif
