/*
 * Names the placeholder page after the given object name; the player id it keeps starts at 0,
 * meaning no player.
 */
#include "views/players/ui/PlayerTabPlaceholder.h"

PlayerTabPlaceholder::PlayerTabPlaceholder(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}
