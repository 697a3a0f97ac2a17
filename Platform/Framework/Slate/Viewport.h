// SViewport: the widget that shows the game viewport inside its window.
#pragma once

#include "Platform/Framework/Slate/Widget.h"

class SViewport : public SWidget
{
};
