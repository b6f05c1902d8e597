#include "my_app.h"

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv)
{
    // Must happen before the toolkit opens its display.
    PreferX11Backend();
    return wxEntry(argc, argv);
}
