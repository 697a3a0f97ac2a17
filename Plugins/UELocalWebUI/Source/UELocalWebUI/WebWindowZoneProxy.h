// SWebWindowZoneProxy: an invisible, hit-testable widget over one rectangle of the page's window
// chrome. Asked for the window zone under the cursor it answers its own zone, except that in full
// screen (or windowed full screen) the title bar acts as client area, so it does not drag.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Desktop/WindowZone.h"
#include "Platform/Framework/Slate/Widget.h"

#include <memory>

class SWindow;

class SWebWindowZoneProxy : public SWidget
{
public:
	explicit SWebWindowZoneProxy(int32 InZone = EWindowZone::TitleBar, std::weak_ptr<SWindow> InWindow = {})
		: Zone(InZone)
		, Window(std::move(InWindow))
	{
	}

	int32 GetWindowZoneOverride() const;

	int32 Zone;
	// The window whose mode decides the title bar's answer.
	std::weak_ptr<SWindow> Window;
};
