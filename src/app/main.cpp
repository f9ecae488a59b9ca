#include "app/dialogs.h"
#include "app/image_form.h"
#include "app/main_window.h"
#include "app/other_forms.h"

#include <QApplication>
#include <QFont>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a plugin dump when no display can be reached; say it plainly instead.
bool displayReachable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace

int main(int argc, char* argv[]) {
    if (!displayReachable()) {
        std::fputs("quilmo is a desktop game and needs a graphical display; none was found "
                   "(DISPLAY is not set).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quilmo"));
    // The window's designed face has the metrics of Liberation Sans; the serif face resolves to
    // Liberation Serif through fontconfig.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setWindowIcon(quilmo::TAboutBox::programIcon());

    quilmo::QtDialogs dialogs;
    quilmo::AppServices services;
    services.dialogs = &dialogs;

    quilmo::TForm1 form1(services);
    quilmo::TAboutBox aboutBox(&form1);
    quilmo::TImageForm imageForm;
    quilmo::ThsForm hsForm(&form1);
    form1.setImageForm(&imageForm);
    form1.setAboutBox(&aboutBox);
    form1.setHsForm(&hsForm);

    form1.show();
    return app.exec();
}
