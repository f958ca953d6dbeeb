// Velmora on the desktop: the game in its window.
#include "app/launch.hpp"
#include "app/resource_folder.hpp"
#include "host/console.hpp"
#include "host/desktop_host.hpp"
#include "host/documents.hpp"

#include <exception>
#include <malloc.h>

int main()
{
    // The GL driver shrinks and regrows the heap at every change of texture unless glibc keeps what it has:
    // a frame of the farm took 26 ms without this and 5 ms with it.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    velmora::host::setUpConsole();
    try {
        const std::filesystem::path resources = velmora::gameResources();
        const std::filesystem::path documents = velmora::host::documentsFolder();
        velmora::host::InstanceLock lock(documents);
        if (!lock.held()) {
            velmora::host::tellPlayer(
                "Velmora is already running. Only one copy can play a saved game at a time.");
            return 1;
        }
        velmora::host::DesktopHost host(resources, documents);
        host.run(velmora::launchGame);
    } catch (const std::exception& error) {
        velmora::host::tellPlayer(error.what());
        return 1;
    }
    return 0;
}
