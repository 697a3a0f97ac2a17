// UBFMirrorTool: mirrors the selection about a line given by two points.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFClipboard.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"

class UBFFocusableDataObject;
class UBFInferencePoint;
class UBFPolyLineData;

class UBFMirrorTool : public UBFTool, public IBFKeyPlanEffectingTool
{
	DECLARE_CLASS(UBFMirrorTool, UBFTool)

public:
	// Shows the tool as "Mirror".
	void StartUsingTool(const FBFCursorContext& Context) override;

protected:
	TObjectPtr<UBFInferencePoint> FirstInferencePoint;
	TObjectPtr<UBFInferencePoint> SecondInferencePoint;
	TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<UBFFocusableDataObject>> MirrorSelection;
	FBFClipboard MirroringClipboard;
};
