// UBFCrossSectionTool: shows the model cut by a vertical plane. The cut happens in the materials,
// which read the world's instance of the tuneables' global material parameters: the tool switches
// the cut on while it runs and sets the plane's origin and normal and the width of the highlight
// along the cut. It draws nothing itself and ignores the mouse. Without that instance nothing is
// written.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Tools/BFTool.h"

class UMaterialParameterCollectionInstance;

class UBFCrossSectionTool : public UBFTool
{
	DECLARE_CLASS(UBFCrossSectionTool, UBFTool)

public:
	// Shows the tool as "Cross Section" and switches the cut on.
	void StartUsingTool(const FBFCursorContext& Context) override;
	// Switches the cut off; the plane's values stay.
	void EndUsingTool() override;

	// Writes the normal and keeps it in PlaneNormal.
	void SetPlaneNormal(const FVector& Normal);
	void SetIntersectionDistance(float Distance);
	// Writes (x, y, 0) and keeps it in PlaneOrigin. With clamping, x and y are first kept inside
	// the 2D bounds of the first site placement of the active canvas, when those are valid.
	void SetPlaneOrigin(const FVector& Origin, bool bClamp);
	void SetPlaneOriginClamped(const FVector& Origin) { SetPlaneOrigin(Origin, true); }
	// Finishes the tool: its state returns to the parent.
	void BackOut();

	// The world's instance of the global material parameters; null when the world has none.
	UMaterialParameterCollectionInstance* GetGlobalParameters() const;

	// The values last written.
	FVector PlaneNormal = FVector::ZeroVector;
	FVector PlaneOrigin = FVector::ZeroVector;
};
