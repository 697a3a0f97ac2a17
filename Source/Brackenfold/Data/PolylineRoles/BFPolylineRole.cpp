/*
 * Supplies the default editing rules that role classes inherit and turns a JSON form into a role
 * object of the matching class. Creation goes from the type name in the form to an enum value,
 * from there through a shared class map to a class, and ends with the new object reading the form.
 * The map takes its keys from the role classes themselves, so a class's GetRoleType override
 * decides which forms create it.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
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

#include <string>

bool UBFPolylineRole::CanInsertNode(const UBFPolyLineData* Polyline, const FBFSelectionKey& Key) const
{
	(void)Polyline;
	(void)Key;
	return true;
}

bool UBFPolylineRole::CanRemoveNode(const UBFPolyLineData* Polyline, const FBFSelectionKey& Key) const
{
	(void)Key;
	if (Polyline == nullptr)
	{
		return false;
	}
	// The count is taken before the removal, so the comparison must be strict: a closed polyline
	// of 4 nodes may lose one and keep 3, but one of 3 may not; an open one may go from 3 to 2.
	const int32 MinimumKept = Polyline->IsClosed() ? 3 : 2;
	return Polyline->NumNodes() > MinimumKept;
}

bool UBFPolylineRole::CanDeleteNodes(const UBFPolyLineData* Polyline) const
{
	(void)Polyline;
	return true;
}

bool UBFPolylineRole::CanMoveNodes(const UBFPolyLineData* Polyline, const std::vector<UBFNodeData*>& Nodes) const
{
	(void)Polyline;
	(void)Nodes;
	return true;
}

bool UBFPolylineRole::SelectionQuery(const UBFPolyLineData* Polyline, std::vector<FBFSelectionKey>& OutKeys) const
{
	(void)Polyline;
	(void)OutKeys;
	// By default no keys are added, and false is returned.
	return false;
}

const TMap<EBFPolylineRoleType, const UClass*>& UBFPolylineRole::GetRoleClassMap()
{
	static TMap<EBFPolylineRoleType, const UClass*> RoleClasses;
	if (RoleClasses.Num() == 0)
	{
		// A role class missing from this list cannot be created from JSON, even if its type is in
		// the enum.
		UClass* const Classes[] = {
			UBFStructuralBayPolylineRole::StaticClass(),
			UBFDeckPartitionPolylineRole::StaticClass(),
			UBFDeckBoundaryPolylineRole::StaticClass(),
			UBFSpatialPolylineRole::StaticClass(),
			UBFBoundaryPolylineRole::StaticClass(),
			UBFGuidePolylineRole::StaticClass(),
			UBFLengthMeasurePolylineRole::StaticClass(),
			UBFAngleMeasurePolylineRole::StaticClass(),
			UBFSitePolylineRole::StaticClass(),
			UBFDepthWidthMeasurePolylineRole::StaticClass(),
		};
		for (UClass* Class : Classes)
		{
			// The key comes from the class default object, so no role has to be created to learn
			// its type; each listed class must return a type of its own.
			RoleClasses.Add(Class->GetDefaultObject<UBFPolylineRole>()->GetRoleType(), Class);
		}
	}
	return RoleClasses;
}

UBFPolylineRole* UBFPolylineRole::CreateFromJson(const std::shared_ptr<FJsonObject>& JsonObject, UObject* Outer)
{
	std::string TypeName;
	if (JsonObject == nullptr || !JsonObject->TryGetStringField("componentType", TypeName))
	{
		return nullptr;
	}
	const UEnum* RoleTypes = StaticEnum<EBFPolylineRoleType>();
	const int32 Index = RoleTypes->GetIndexByNameString(TypeName);
	if (Index == INDEX_NONE)
	{
		return nullptr;
	}
	// An enum entry's index is its position, which need not equal its value, so the index is
	// translated before the cast.
	const auto Type = static_cast<EBFPolylineRoleType>(RoleTypes->GetValueByIndex(Index));
	const UClass* const* Class = GetRoleClassMap().Find(Type);
	if (Class == nullptr)
	{
		return nullptr;
	}
	// The pointer has the base type, but the object is of the mapped class, so the virtual calls
	// on it reach that class's overrides.
	UBFPolylineRole* Role = NewObject<UBFPolylineRole>(Outer, *Class);
	// The reader registers the role under the identity of the form; registering the role's own
	// new identity first would leave a second entry for it that nothing refers to.
	Role->InitFromJSONObject(JsonObject, Role->GetProjectData(/*bThroughDataOwner=*/false));
	return Role;
}

IMPLEMENT_CLASS(UBFPolylineRole, "/Script/Brackenfold")
{
	// These four are registered on the base class without the exposed and descriptor markers that
	// the measure roles give their measured values.
	Class.Property("OverlayRelativeLocation", &ThisClass::OverlayRelativeLocation);
	Class.Property("HorizontalAlignment", &ThisClass::HorizontalAlignment);
	Class.Property("VerticalAlignment", &ThisClass::VerticalAlignment);
	Class.Property("ZHeight", &ThisClass::ZHeight);
}
