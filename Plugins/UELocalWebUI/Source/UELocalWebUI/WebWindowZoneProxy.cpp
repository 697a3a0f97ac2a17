#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebWindowZoneProxy.h"

#include "Platform/Framework/Desktop/Window.h"

int32 SWebWindowZoneProxy::GetWindowZoneOverride() const
{
	const std::shared_ptr<SWindow> Pinned = Window.lock();
	// A window without a native window yet has no mode to consult.
	if (Zone == EWindowZone::TitleBar && Pinned != nullptr && Pinned->GetNativeWindow() != nullptr && Pinned->GetWindowMode() != EWindowMode::Windowed)
	{
		return EWindowZone::ClientArea;
	}
	return Zone;
}
