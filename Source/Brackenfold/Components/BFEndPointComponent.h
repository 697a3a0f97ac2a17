// UBFEndPointComponent: marks both ends of a polyline with an arrow head or a tick every frame
// through the line renderer.
#pragma once

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Enums/BFEndPointType.h"

class UBFEndPointComponent : public USceneComponent
{
	DECLARE_CLASS(UBFEndPointComponent, USceneComponent)

public:
	UBFEndPointComponent();

	// Any object with spatial data; its segments are read every frame.
	void SetPolyLine(UObject* NewPolyLine) { PolyLineData = NewPolyLine; }
	UObject* GetPolyLine() const { return PolyLineData.Get(); }

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Only LineColor and LineSize are read.
	FBFLineActorSettings Settings;
	EBFEndPointType EndPointType = EBFEndPointType::NONE;

private:
	TObjectPtr<UObject> PolyLineData;
};
