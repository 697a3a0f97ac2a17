/*
 * Keeps a map from polyline to annotation actor in step with the data of one focusable. Binding
 * drops stale entries, subscribes to changes below the annotation root, then spawns actors for the
 * polylines that exist already. After that, a change looks at its one polyline afresh and ends in
 * a spawn or a destroy, both of which do nothing when the map already agrees. FocusableData and
 * the owner data have to be set before post-initialisation, since binding happens there and hands
 * them on to the spawned actors.
 */
#include "Source/Brackenfold/Actors/DataViz/BFBaseFocusableDataActor.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFGuideActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Tools/Utils/BFPolylineUtils.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <algorithm>

namespace
{
	// The masks are 129 and 132 and share bit 128, so a change carrying that bit can reach the
	// handler twice. The handler copes because it goes by the polyline's present state, not by the
	// kind of change.
	constexpr uint16 AnnotationSpawnMask = 1 | 128;
	constexpr uint16 AnnotationRemovalMask = 4 | 128;

	// What a focusable's annotations hang under: a level's key plan, else the focusable itself.
	UBFBaseDataObject* GetAnnotationRoot(UBFFocusableDataObject* Focusable)
	{
		if (UBFLevelData* Level = Cast<UBFLevelData>(Focusable))
		{
			// Null for a level without a key plan; the caller then makes no subscription but still
			// spawns for the existing polylines.
			return Level->KeyPlan.Get();
		}
		return Focusable;
	}

	UClass* GetAnnotationClass(const UBFPolyLineData* PolyLine)
	{
		const UBFPolylineRole* Role = PolyLine->GetRoleComponent();
		// A polyline without a role component counts as None and gets no class, which makes
		// SpawnAnnotation return before it creates anything.
		switch (Role != nullptr ? Role->GetRoleType() : EBFPolylineRoleType::None)
		{
		case EBFPolylineRoleType::Guide:
			return ABFGuideActor::StaticClass();
		case EBFPolylineRoleType::LengthMeasure:
		case EBFPolylineRoleType::AngleMeasure:
			return ABFMeasureOverlayActor::StaticClass();
		default:
			return nullptr;
		}
	}
}

void ABFBaseFocusableDataActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	BindToFocusableData();
}

void ABFBaseFocusableDataActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	// The actors are copied out and the map emptied before the first Destroy, so code that runs
	// during destruction finds no entry for a dying actor and cannot disturb the iteration.
	std::vector<ABFBaseDataVizActor*> Annotations;
	for (const auto& [PolyLine, Actor] : SpawnedAnnotations)
	{
		Annotations.push_back(Actor.Get());
	}
	SpawnedAnnotations.Empty();
	for (ABFBaseDataVizActor* Actor : Annotations)
	{
		if (Actor != nullptr)
		{
			Actor->Destroy();
		}
	}
}

void ABFBaseFocusableDataActor::BindToFocusableData()
{
	if (FocusableData == nullptr)
	{
		return;
	}
	PruneChildActors();
	UBFBaseDataObject* Root = GetAnnotationRoot(FocusableData);
	UBFDataObjectChangeBroker* Broker = BFWorldAccess::GetChangeBroker(this);
	if (Root != nullptr && Broker != nullptr)
	{
		using namespace BFSubscriptionKeys;
		Broker->Subscribe(this, Make(__FILE__, FocusableAnnotationSpawn))
			.WithDescendantFilter(Root)
			.OnChangeTypes(AnnotationSpawnMask)
			.SetCallback(&ThisClass::HandleAnnotationPolyLineChanged)
			.Done();
		Broker->Subscribe(this, Make(__FILE__, FocusableAnnotationRemoval))
			.WithDescendantFilter(Root)
			.OnChangeTypes(AnnotationRemovalMask)
			.SetCallback(&ThisClass::HandleAnnotationPolyLineChanged)
			.Done();
	}
	// Runs even without a broker or root. SpawnAnnotation skips polylines that kept their actor
	// through the pruning, so binding again makes no second actor for them.
	for (UBFPolyLineData* PolyLine : FBFPolylineUtils::GetGuideAndMeasurePolylines(FocusableData))
	{
		SpawnAnnotation(PolyLine);
	}
}

void ABFBaseFocusableDataActor::SpawnAnnotation(UBFPolyLineData* PolyLine)
{
	if (SpawnedAnnotations.Contains(PolyLine) || !FBFPolylineUtils::IsGuideOrMeasurePolyline(PolyLine))
	{
		return;
	}
	UClass* Class = GetAnnotationClass(PolyLine);
	UWorld* World = GetWorld();
	if (Class == nullptr || World == nullptr)
	{
		return;
	}
	// Spawning is deferred because the polyline and the owner keys must be in place before
	// FinishSpawning completes the actor's initialisation.
	ABFBaseDataVizActor* Annotation = World->SpawnActorDeferred<ABFBaseDataVizActor>(Class, FTransform(), this);
	if (Annotation == nullptr)
	{
		return;
	}
	if (ABFGuideActor* Guide = Cast<ABFGuideActor>(Annotation))
	{
		Guide->Guide = PolyLine;
	}
	else if (ABFMeasureOverlayActor* Measure = Cast<ABFMeasureOverlayActor>(Annotation))
	{
		Measure->Overlay = PolyLine;
	}
	Annotation->SetOwningDataKeys(DesignOptionData, PlacementData, LevelData);
	if (USceneComponent* Root = Annotation->GetRootComponent(); Root != nullptr && GetRootComponent() != nullptr)
	{
		// Position and rotation come from this actor's root while the world scale is kept, so a
		// scaled root does not resize the annotation.
		const FAttachmentTransformRules SnapKeepingWorldScale{
			EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld};
		Root->AttachToComponent(GetRootComponent(), SnapKeepingWorldScale);
	}
	Annotation->FinishSpawning(FTransform());
	// Entered last: the early returns above leave no entry, so a later change or SpawnChildActors
	// can try the same polyline again.
	SpawnedAnnotations.Add(PolyLine, Annotation);
}

ABFBaseDataVizActor* ABFBaseFocusableDataActor::FindAnnotation(const UBFPolyLineData* PolyLine) const
{
	const TObjectPtr<ABFBaseDataVizActor>* Found = SpawnedAnnotations.Find(const_cast<UBFPolyLineData*>(PolyLine));
	return Found != nullptr ? Found->Get() : nullptr;
}

void ABFBaseFocusableDataActor::SpawnChildActors()
{
	for (UBFPolyLineData* PolyLine : GetRegisteredPolyLines())
	{
		if (!SpawnedAnnotations.Contains(PolyLine))
		{
			SpawnAnnotation(PolyLine);
		}
	}
}

void ABFBaseFocusableDataActor::PruneChildActors()
{
	if (FocusableData == nullptr)
	{
		return;
	}
	std::vector<UBFPolyLineData*> Current = GetRegisteredPolyLines();
	std::erase_if(Current, [](const UBFPolyLineData* PolyLine) { return !FBFPolylineUtils::IsGuideOrMeasurePolyline(PolyLine); });
	// Gathered first because DestroyAnnotation removes from the map that is being walked. With
	// annotations for A and B and current polylines B and C, only A is destroyed; C gets no actor
	// here.
	std::vector<const UBFPolyLineData*> Gone;
	for (const auto& [PolyLine, Actor] : SpawnedAnnotations)
	{
		if (std::find(Current.begin(), Current.end(), PolyLine.Get()) == Current.end())
		{
			Gone.push_back(PolyLine.Get());
		}
	}
	for (const UBFPolyLineData* PolyLine : Gone)
	{
		DestroyAnnotation(PolyLine);
	}
}

std::vector<UBFPolyLineData*> ABFBaseFocusableDataActor::GetRegisteredPolyLines() const
{
	std::vector<UBFPolyLineData*> PolyLines;
	const FBFCanvasArray* Items = FocusableData != nullptr ? FocusableData->GetCanvasArray() : nullptr;
	if (Items == nullptr)
	{
		return PolyLines;
	}
	for (const TObjectPtr<UBFBaseDataObject>& Item : Items->GetByClass(UBFPolyLineData::StaticClass()))
	{
		if (UBFPolyLineData* PolyLine = Cast<UBFPolyLineData>(Item.Get()))
		{
			PolyLines.push_back(PolyLine);
		}
	}
	return PolyLines;
}

bool ABFBaseFocusableDataActor::IsCurrentAnnotationPolyLine(const UBFPolyLineData* PolyLine) const
{
	if (FocusableData == nullptr || !FBFPolylineUtils::IsGuideOrMeasurePolyline(PolyLine) || !BFDataUtils::IsValidAndNotDeleted(PolyLine))
	{
		return false;
	}
	const UBFProjectData* Project = FocusableData->GetProjectData(/*bThroughDataOwner=*/false);
	// The id must lead back to this very object; a polyline whose id now belongs to another object
	// fails here and loses its annotation.
	if (Project == nullptr || Project->FindObjectByGuid(PolyLine->GetObjectId()) != PolyLine)
	{
		return false;
	}
	// Lying below the annotation root is not enough: the polyline must also be in the focusable's
	// own canvas array.
	const std::vector<UBFPolyLineData*> Registered = GetRegisteredPolyLines();
	return std::find(Registered.begin(), Registered.end(), PolyLine) != Registered.end();
}

void ABFBaseFocusableDataActor::HandleAnnotationPolyLineChanged(UBFBaseDataObject* Object)
{
	UBFPolyLineData* PolyLine = Cast<UBFPolyLineData>(Object);
	if (PolyLine == nullptr)
	{
		return;
	}
	if (IsCurrentAnnotationPolyLine(PolyLine))
	{
		SpawnAnnotation(PolyLine);
	}
	else
	{
		DestroyAnnotation(PolyLine);
	}
}

void ABFBaseFocusableDataActor::DestroyAnnotation(const UBFPolyLineData* PolyLine)
{
	UBFPolyLineData* Key = const_cast<UBFPolyLineData*>(PolyLine);
	if (const TObjectPtr<ABFBaseDataVizActor>* Found = SpawnedAnnotations.Find(Key))
	{
		// The actor is read out before Remove, since Found points into the map. The entry goes
		// before Destroy so that lookups during destruction no longer return this actor.
		ABFBaseDataVizActor* Actor = Found->Get();
		SpawnedAnnotations.Remove(Key);
		if (Actor != nullptr)
		{
			Actor->Destroy();
		}
	}
}

IMPLEMENT_CLASS(ABFBaseFocusableDataActor, "/Script/Brackenfold")
{
	Class.Property("DesignOptionData", &ThisClass::DesignOptionData);
	Class.Property("PlacementData", &ThisClass::PlacementData);
	Class.Property("LevelData", &ThisClass::LevelData);
	Class.Property("FocusableData", &ThisClass::FocusableData);
	Class.Property("SpawnedAnnotations", &ThisClass::SpawnedAnnotations, CPF_NativeAccessSpecifierPrivate);
}
