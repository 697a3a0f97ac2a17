#include "Source/Brackenfold/Actors/BFCameraPawn.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"

ABFCameraPawn::ABFCameraPawn()
{
	ControlComponent = CreateDefaultSubobject<UBFCameraControlComponent>("ControlComponent");
}

void ABFCameraPawn::AddToCameraHistory()
{
	while (CameraHistory.size() > static_cast<std::size_t>(MaxCameraHistory))
	{
		CameraHistory.erase(CameraHistory.begin());
	}
	const EBFCameraMode Mode = ControlComponent != nullptr ? ControlComponent->GetCameraMode() : EBFCameraMode::Perspective;
	if (!CameraHistory.empty() && CameraHistory.back().CameraMode == Mode && CameraHistory.back().Views.Equals(CameraViews))
	{
		return;
	}
	CameraHistory.push_back({Mode, CameraViews});
}

IMPLEMENT_CLASS(ABFCameraPawn, "/Script/Brackenfold")
{
	Class.Property("ControlComponent", &ThisClass::ControlComponent, CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
