// Compiled into every program that shows our pictures, so that QIcon finds their engine.
#include <QtPlugin>

Q_IMPORT_PLUGIN(PngPictureEnginePlugin)
