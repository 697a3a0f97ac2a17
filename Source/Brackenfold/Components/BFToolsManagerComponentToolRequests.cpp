// What the tool states ask of the tools manager: ending the active tool and asking the page for an
// assembly tool.
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"

#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Tools/BFTool.h"

void UBFToolsManagerComponent::EndToolInUse()
{
	if (ActiveTool == nullptr || !IsValid(ActiveTool.Get()))
	{
		return;
	}
	// Only the tool's inference points leave the canvas: its placed objects are also the option's
	// building and site placements, which ending a tool must not take away.
	if (UBFDesignCanvas* Canvas = GetActiveCanvas())
	{
		// The snap registry lets go of them first: it must not keep an object that is about to go.
		for (UBFInferencePoint* Point : Canvas->GetPlaceableDataOfType<UBFInferencePoint>())
		{
			ActiveSnapLines.Remove(Point);
			ActiveSnapPoints.Remove(Point);
		}
		Canvas->ClearInferencePoints();
	}
	ActiveTool->EndUsingTool();
}

void UBFToolsManagerComponent::EndActiveTool()
{
	const bool bHadTool = ActiveTool != nullptr;
	EndToolInUse();
	SetActiveTool(nullptr);
	// SetActiveTool is silent when nothing changes; a state that is left still tells that no tool is active.
	if (!bHadTool)
	{
		OnActiveToolChanged.Broadcast(nullptr);
	}
}

void UBFToolsManagerComponent::RequestStartDefaultAssemblyTool(EBFAssemblyTool Tool, EBFAssemblyType Type)
{
	OnRequestStartDefaultAssemblyTool.GetDelegate().Broadcast(Tool, Type);
}
