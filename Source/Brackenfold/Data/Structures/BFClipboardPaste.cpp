// The paste of FBFClipboard: the content taken whole from the system clipboard's text or from the
// in-memory copy, new identities, one undo step, the lines made under the tip of the focus chain.
#include "Platform/Framework/Desktop/Clipboard.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFHistoryRestore.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Structures/BFClipboard.h"
#include "Source/Brackenfold/Data/Structures/BFClipboardText.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <cstdio>

namespace
{
using ERole = BFSchema::EPolylineRole;

// Guides and measures: all that a design option or a building placement takes.
bool IsAnnotationRole(ERole Role)
{
	return Role == ERole::Guide || Role == ERole::LengthMeasure || Role == ERole::AngleMeasure || Role == ERole::DepthWidthMeasure;
}

std::shared_ptr<BFSchema::polyline> Clone(const std::shared_ptr<BFSchema::polyline>& Line)
{
	return BFSchema::polyline::FromJsonObject(BFSchema::ToJsonObject(Line));
}

// The polylines created, in the content's order, inside the target's canvas items.
std::vector<UBFPolyLineData*> CreateLines(
	const std::vector<std::shared_ptr<BFSchema::polyline>>& Lines, UBFFocusableDataObject& Target, FBFCanvasArray& Items, UBFProjectData& Project)
{
	std::vector<UBFPolyLineData*> Created;
	UObject* ContentOwner = Target.GetCanvasOwner();
	for (const std::shared_ptr<BFSchema::polyline>& Line : Lines)
	{
		UBFPolyLineData* Polyline = Project.AdoptOrCreateFromCrdt<UBFPolyLineData>(*Line, ContentOwner);
		if (Polyline == nullptr)
		{
			continue;
		}
		Polyline->InitFromCrdt(*Line, &Project);
		Items.Add(Polyline);
		Created.push_back(Polyline);
	}
	return Created;
}

// The pasted lines as the key plan's new children: registered and bound, for the shared document,
// and above every other line in their copied order (a copy's priorities are its original's).
void JoinKeyPlan(const std::vector<UBFPolyLineData*>& Polylines, UBFKeyPlanData& KeyPlan, UBFProjectData& Project)
{
	for (UBFPolyLineData* Polyline : Polylines)
	{
		BFHistoryRestore::BindKeyPlanChild(Polyline, KeyPlan, Project);
	}
	UBFPolyLineData::ReassignPriorities(Polylines);
	UBFDataOwner* Owner = Project.GetDataOwner();
	for (UBFPolyLineData* Polyline : Polylines)
	{
		if (Owner != nullptr)
		{
			Owner->QueueOutgoingChange(Polyline->GetChangePath());
		}
	}
	if (UBFDataObjectChangeBroker* Broker = Project.GetChangeBroker())
	{
		Broker->NoteReferencesChanged(&KeyPlan);
	}
}
}

FBFClipboardPasteResult FBFClipboard::Paste(
	UBFToolsManagerComponent* ToolsManager, UBFProjectData* Project, std::vector<FBFWeakRefSelectionKey>* OutSelection) const
{
	FBFClipboardPasteResult Result;
	if (ToolsManager == nullptr || Project == nullptr || ToolsManager->FocusManager == nullptr)
	{
		return Result;
	}

	// The content, whole, before anything changes.
	std::vector<std::shared_ptr<BFSchema::polyline>> Lines;
	std::vector<FBFWeakRefSelectionKey> Selection;
	if (!bToolOwnCopy && FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::JsonClipboard))
	{
		const std::string Text = FPlatformClipboard::Paste();
		FBFClipboardContent Content;
		if (!BFClipboardText::Read(Text, Content, Result.Refusal))
		{
			if (!Text.empty())
			{
				std::fprintf(stderr, "Clipboard: nothing pasted: the text holds %s.\n", Result.Refusal.c_str());
			}
			return Result;
		}
		Lines = std::move(Content.Polylines);
		for (const std::shared_ptr<BFSchema::selectionKey>& Key : Content.Selection)
		{
			FBFWeakRefSelectionKey& Pasted = Selection.emplace_back();
			Pasted.SetFromSchema(Key);
		}
		Result.SourceOwner = Content.Owner;
		Result.bFromOwnCopy = !LastCopiedText.empty() && Text == LastCopiedText;
	}
	else
	{
		if (!Owner.IsValid())
		{
			return Result;
		}
		CopiedPolylines.ForEach([&Lines](std::shared_ptr<BFSchema::polyline> Line) { Lines.push_back(Clone(Line)); });
		Selection = CopiedSelection;
		Result.SourceOwner = Owner.GetId();
		Result.bFromOwnCopy = true;
	}

	UBFFocusableDataObject* Target = Cast<UBFFocusableDataObject>(ToolsManager->FocusManager->GetFocusChain(Project).GetTipObject(Project));
	FBFCanvasArray* Items = Target != nullptr ? Target->GetCanvasArray() : nullptr;
	if (Items == nullptr)
	{
		return Result;
	}
	if (Target->IsA<UBFTopLevelDesignOptionData>() || Target->IsA<UBFBuildingPlacementData>())
	{
		std::erase_if(Lines, [](const std::shared_ptr<BFSchema::polyline>& Line) { return !IsAnnotationRole(Line->Role); });
	}
	// Nothing to make: no undo step either.
	if (Lines.empty())
	{
		return Result;
	}
	TMap<FGuid, FGuid> Remap;
	for (const std::shared_ptr<BFSchema::polyline>& Line : Lines)
	{
		for (const auto& Pair : BFSchema::ReassignIds(Line))
		{
			Remap.Add(Pair.Key, Pair.Value);
		}
	}

	// Into a key plan the step and the joining cost what the paste adds: the undo keeps the key plan
	// (sharing its unchanged children) and only the new lines join the project.
	UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(Target->GetCanvasOwner());
	UBFProjectHistoryData* History = bToolOwnCopy ? nullptr : ToolsManager->GetProjectHistory();
	if (History != nullptr)
	{
		History->SaveStateBeforeModification("Pasting Objects", nullptr, Project, KeyPlan, /*bClearRedo=*/true);
	}
	{
		FBFEventContext Context("Pasting");
		const FBFChangeBrokerBatchScope Batch(ToolsManager->GetChangeBroker());
		const std::vector<UBFPolyLineData*> Created = CreateLines(Lines, *Target, *Items, *Project);
		for (UBFPolyLineData* Polyline : Created)
		{
			Result.Created.emplace_back(Polyline);
		}
		if (KeyPlan != nullptr)
		{
			JoinKeyPlan(Created, *KeyPlan, *Project);
		}
		else
		{
			if (!Result.Created.empty() && UBFPolyLineData::HasDuplicatePriorities(Project))
			{
				UBFPolyLineData::ReassignAllPriorities(Project->AppState);
			}
			Project->RestoreObjects();
		}
	}

	if (OutSelection != nullptr)
	{
		for (FBFWeakRefSelectionKey& Key : Selection)
		{
			Key.RemapGuids(Remap);
			OutSelection->push_back(Key);
		}
	}
	return Result;
}
