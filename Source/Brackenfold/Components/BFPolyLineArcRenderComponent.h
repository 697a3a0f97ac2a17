// UBFPolyLineArcRenderComponent: draws the angle arc and the corner point of a polyline of two
// segments every frame through the line renderer.
#pragma once

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"

class UBFPolyLineArcRenderComponent : public USceneComponent
{
	DECLARE_CLASS(UBFPolyLineArcRenderComponent, USceneComponent)

public:
	// The pieces of arc drawn for every 60 degrees it turns.
	static constexpr int32 PiecesPer60Degrees = 16;

	UBFPolyLineArcRenderComponent();

	// Any object with spatial data; its segments are read every frame.
	void SetPolyLine(UObject* NewPolyLine) { PolyLineData = NewPolyLine; }
	UObject* GetPolyLine() const { return PolyLineData.Get(); }

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Only LineColor, LineSize, PointColor and PointSize are read.
	FBFLineActorSettings Settings;
	// The segments of these attributes make the angle.
	EBFPolylineAttributes DefaultLineRenderAttributes = EBFPolylineAttributes::All;

private:
	TObjectPtr<UObject> PolyLineData;
};
