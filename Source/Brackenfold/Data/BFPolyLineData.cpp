/*
 * Works out the attribute flags of a polyline from its role and registers the polyline class with
 * the reflection system. GetAttributes hands the role component to RoleAttributes, which tries the
 * answer kept for the last class, then the fixed table by role class, then the assembly of a
 * structural bay. The transient state of the polyline itself is mixed in last, outside the kept
 * answer. The kept pair is per thread, so it needs no lock.
 */
#include "Source/Brackenfold/Data/BFPolyLineData.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFKeptOutgoingPath.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <optional>

namespace
{
using enum EBFPolylineAttributes;

// A structural bay: what its assembly is decides the pipelines it feeds and its layer.
EBFPolylineAttributes StructuralBayAttributes(const UBFStructuralBayPolylineRole& Bay)
{
	EBFPolylineAttributes Flags = CollisionFrameStampTool | CollisionFramePartitionTool | CollisionWallPartitionTool | CollisionProgramPartitionTool;
	// Asked on every call, because a bay's answer is never kept: a change of the feature flag or
	// of the assembly shows at the next query.
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SinglePointDrivers))
	{
		Flags |= SinglePointAllowed;
	}
	Flags |= ContributesToGravityHash;
	const FBFProductAssembly& Assembly = Bay.GetAssembly();
	switch (static_cast<EBFAssemblyType>(Assembly.AssemblyType.Value))
	{
	case EBFAssemblyType::FrameAssembly:
		return Flags | TopOfLevel | StructuralFramePipelineInput | FrameVisibility;
	case EBFAssemblyType::WallAssembly:
		// A gravity wall with continuous framing feeds both the structural frame and the deck
		// region pipelines; with other framing it feeds only the first. A wall that carries no
		// gravity load feeds the nonstructural pipeline, and its framing type is not looked at.
		if (Assembly.bIsGravityStructure)
		{
			Flags |= StructuralFramePipelineInput;
			if (Assembly.FramingType == EBFFramingType::Continuous)
			{
				Flags |= DeckRegionPipelineInput;
			}
		}
		else
		{
			Flags |= NonstructuralWallsPipelineInput;
		}
		Flags |= WallsVisibility;
		// Independent of the gravity branch: a gravity wall that is also a program partition feeds
		// the space pipeline as well.
		return Assembly.bIsProgramPartition ? Flags | SpacePipelineInput : Flags;
	default:
		// Other assembly types keep only the collision, gravity hash and single point flags, so
		// such a bay has no visibility layer and feeds no pipeline.
		return Flags;
	}
}

// The attributes every role of the role's class has, whatever the role holds; none for a
// structural bay, whose assembly decides, and for a class of no known role.
std::optional<EBFPolylineAttributes> ClassAttributes(const UBFPolylineRole* Role)
{
	if (Role->IsA<UBFSpatialPolylineRole>())
	{
		return ContributesToGravityHash | GeneratesWallMesh | CollisionSpaceStampTool | CollisionProgramPartitionTool | SpacePipelineInput |
			ProgramVisibility;
	}
	if (Role->IsA<UBFBoundaryPolylineRole>())
	{
		return ContributesToGravityHash | DoNotCopy | CollisionFrameStampTool | CollisionSpaceStampTool | CollisionFramePartitionTool |
			CollisionWallPartitionTool | CollisionProgramPartitionTool | SpacePipelineInput | InterfloorBoundaryPipelineInput |
			BoundaryVisibility;
	}
	if (Role->IsA<UBFDeckPartitionPolylineRole>())
	{
		return ContributesToGravityHash | TopOfLevel | CollisionDeckPartitionTool | DeckRegionPipelineInput | DeckVisibility;
	}
	if (Role->IsA<UBFDeckBoundaryPolylineRole>())
	{
		return IsReadOnly | TopOfLevel | DefinesBuildingEnvelope | DoNotSerialize | DoNotSnap | DoNotCopy | CollisionDeckPartitionTool |
			DeckRegionPipelineInput | DeckVisibility;
	}
	if (Role->IsA<UBFGuidePolylineRole>())
	{
		return GuidesVisibility;
	}
	if (Role->IsA<UBFLengthMeasurePolylineRole>() || Role->IsA<UBFAngleMeasurePolylineRole>() ||
		Role->IsA<UBFDepthWidthMeasurePolylineRole>())
	{
		return IgnoredBySpatialQuery | Annotation | DimensionsVisibility;
	}
	if (Role->IsA<UBFSitePolylineRole>())
	{
		return SiteVisibility;
	}
	// Empty rather than Unset, so that the caller does not keep it as the answer for the class.
	return std::nullopt;
}

EBFPolylineAttributes RoleAttributes(const UBFPolylineRole* Role)
{
	// A line with only a KindWithoutRole ends here too and has no role flags.
	if (Role == nullptr)
	{
		return Unset;
	}
	// Snapping and the change callbacks ask for polyline after polyline of one role class: the last
	// class's answer is kept (classes live as long as the process).
	thread_local const UClass* LastClass = nullptr;
	thread_local EBFPolylineAttributes LastAttributes = Unset;
	const UClass* Class = Role->GetClass();
	// LastClass starts as null, so without the null test a role with no class would match it and
	// skip the lookup.
	if (Class != nullptr && Class == LastClass)
	{
		return LastAttributes;
	}
	if (const std::optional<EBFPolylineAttributes> Attributes = ClassAttributes(Role))
	{
		// Class and flags must be stored together. Bays leave the pair alone: for guide, bay,
		// guide the third query still hits, while guide, site, guide runs the class tests three
		// times.
		LastClass = Class;
		LastAttributes = *Attributes;
		return *Attributes;
	}
	if (const UBFStructuralBayPolylineRole* Bay = Cast<UBFStructuralBayPolylineRole>(Role))
	{
		return StructuralBayAttributes(*Bay);
	}
	BF_REPORT_UNEXPECTED_CODE_ENTRY();
	return Unset;
}
}

UBFPolyLineData::UBFPolyLineData()
{
	OnChanged.SetName("UBFPolyLineData::OnChanged");
	OnPolyLineDeleteRequested.SetName("UBFPolyLineData::HandleNodeDeleted::OnPolyLineDeleteRequested");
	OnPing.SetName("UBFPolyLineData::RequestPing::OnPing");
}

// Defined here, where FBFKeptOutgoingPath is complete; the header only forward declares it, and
// the unique_ptr member needs the full type to delete it.
UBFPolyLineData::~UBFPolyLineData() = default;

EBFPolylineAttributes UBFPolyLineData::GetAttributes() const
{
	const EBFPolylineAttributes Flags = RoleAttributes(RoleComponent);
	// Added per object, after the lookup by class: a transient guide gets GuidesVisibility,
	// DoNotSerialize and DoNotCopy, while the next ordinary guide gets GuidesVisibility alone.
	return IsTransient() ? Flags | EBFPolylineAttributes::DoNotSerialize | EBFPolylineAttributes::DoNotCopy : Flags;
}

IMPLEMENT_CLASS(UBFPolyLineData, "/Script/Brackenfold")
{
	// These repeat the interface bases of the class declaration; keep the two lists in step.
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFHasSpatialData>();
	Class.Interface<IBFMoveableData>();
	Class.Interface<IBFRotatableData>();
	Class.Interface<IBFScalableData>();
	Class.Interface<IBFSnappableData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFHasBuildablePolyline>();
	Class.Property("Nodes", &ThisClass::Nodes, CPF_NativeAccessSpecifierPrivate | BFPropertyMarkers::OrderedChildren);
	Class.Property("bIsClosed", &ThisClass::bIsClosed, CPF_NativeAccessSpecifierPrivate);
	Class.Property("RoleComponent", &ThisClass::RoleComponent, CPF_NativeAccessSpecifierPrivate);
	Class.Property("KindWithoutRole", &ThisClass::KindWithoutRole, CPF_NativeAccessSpecifierPrivate);
	Class.Property("InvalidSegments", &ThisClass::InvalidSegments, CPF_NativeAccessSpecifierPrivate);
	Class.Property("Priority", &ThisClass::Priority, CPF_NativeAccessSpecifierPrivate);
}
