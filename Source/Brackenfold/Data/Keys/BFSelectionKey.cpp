/*
 * Implements the selection key, which names a main object, up to two sub-objects and the parents
 * it was reached through. Questions about related keys go to the named objects through their
 * selectable interface, and the answers come back with this key's parents appended. Grafting
 * rewrites the parent hierarchy, which runs from the nearest parent to the root. The hash here
 * covers only the three objects, while the driver map's hash adds the hierarchy, so a key stored
 * in that map must not be grafted in place.
 */
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

// Only the three object references are written; indices, kind, elevation and parents are left out.
std::shared_ptr<FJsonObject> FBFSelectionKey::GetJSONObject() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetField("MainObject", BFJsonUtils::DataObjectReferenceToJson(MainObject.Get()));
	Json->SetField("SubObject1", BFJsonUtils::DataObjectReferenceToJson(SubObject1.Get()));
	Json->SetField("SubObject2", BFJsonUtils::DataObjectReferenceToJson(SubObject2.Get()));
	return Json;
}

void FBFSelectionKey::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	(void)JsonObject;
	(void)Project;
}

// Reports every object pointer the key holds to the garbage collector. The parents are visited by
// reference so that the collector gets the stored pointers and not copies; a new object field has
// to be added here too.
void FBFSelectionKey::AddStructReferencedObjects(FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(MainObject);
	Collector.AddReferencedObject(SubObject1);
	Collector.AddReferencedObject(SubObject2);
	for (TObjectPtr<UObject>& Parent : ParentHierarchy)
	{
		Collector.AddReferencedObject(Parent);
	}
}

namespace
{
// The keys supplied by the first of the objects that is alive, selectable and answers, each with
// the key's parent hierarchy appended; none when no object answers.
template <typename AskType>
std::vector<FBFSelectionKey> AskFirstSelectable(const FBFSelectionKey& Key, std::initializer_list<UBFBaseDataObject*> Objects, AskType&& Ask)
{
	// The order of the list is the priority: the first object that answers true ends the search,
	// even if it supplied no keys.
	for (UBFBaseDataObject* Object : Objects)
	{
		const IBFSelectableData* Selectable = IsValid(Object) ? Cast<IBFSelectableData>(Object) : nullptr;
		// Declared inside the loop, so keys left by an object that then answered false are
		// dropped.
		std::vector<FBFSelectionKey> Supplied;
		if (Selectable != nullptr && Ask(*Selectable, Supplied))
		{
			for (FBFSelectionKey& Each : Supplied)
			{
				// The supplied key's own parents stay in front: parents A, asked through a key
				// with parents B and C, become A, B, C.
				Each.ParentHierarchy.insert(Each.ParentHierarchy.end(), Key.ParentHierarchy.begin(), Key.ParentHierarchy.end());
			}
			return Supplied;
		}
	}
	return {};
}
}

void FBFSelectionKey::GetExtendedKeys(std::vector<FBFSelectionKey>& OutKeys) const
{
	// The second sub-object is asked first and the main object last, whereas dependent keys start
	// with the first sub-object. The results are added after whatever the caller's vector already
	// holds.
	std::vector<FBFSelectionKey> Extended = AskFirstSelectable(*this, {SubObject2.Get(), SubObject1.Get(), MainObject.Get()},
		[this](const IBFSelectableData& Selectable, std::vector<FBFSelectionKey>& Out) { return Selectable.GetExtendedSelectionKeys(*this, Out); });
	OutKeys.insert(OutKeys.end(), std::make_move_iterator(Extended.begin()), std::make_move_iterator(Extended.end()));
}

std::vector<FBFSelectionKey> FBFSelectionKey::GetDependentKeys() const
{
	return AskFirstSelectable(*this, {SubObject1.Get(), SubObject2.Get(), MainObject.Get()},
		[this](const IBFSelectableData& Selectable, std::vector<FBFSelectionKey>& Out) { return Selectable.GetDependentKeys(*this, Out); });
}

FPlane FBFSelectionKey::GetOffsetPlane(const FPlane& Fallback) const
{
	// An elevation of 3 gives the components 0, 0, 1, 3, a horizontal plane. An elevation of 0
	// counts as set; the fallback serves only when there is none.
	return Elevation.has_value() ? FPlane(0.0, 0.0, 1.0, *Elevation) : Fallback;
}

// Derives the kind from the second index and the polylines among the three objects. It overwrites
// the present kind and never yields a face kind, so calling it on a face key would lose that.
void FBFSelectionKey::SetKeyType()
{
	if (SubObjIndex2 < 0)
	{
		KeyType = EBFSelectionKeyType::Point;
		return;
	}
	// Attributes are merged over all three objects, so one polyline with the top-of-level flag is
	// enough to make the segment a top one.
	EBFPolylineAttributes LineAttributes = EBFPolylineAttributes::Unset;
	for (const UBFBaseDataObject* Object : {MainObject.Get(), SubObject1.Get(), SubObject2.Get()})
	{
		if (const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object))
		{
			LineAttributes |= Polyline->GetAttributes();
		}
	}
	KeyType = EnumHasAnyFlags(LineAttributes, EBFPolylineAttributes::TopOfLevel) ? EBFSelectionKeyType::LineSegmentTop
																				: EBFSelectionKeyType::LineSegment;
}

// Extends the hierarchy to the chain's root through the first entry both share. With spatial
// objects throughout, parents W, L and a chain R, O, L give W, L, O, R. False leaves the key
// unchanged.
bool FBFSelectionKey::GraftOntoFocusChain(std::vector<UObject*> FocusChain)
{
	if (ParentHierarchy.empty())
	{
		return false;
	}
	// Reads the member hierarchy at each call, so that must stay untouched until the new list is
	// complete.
	auto InOldHierarchy = [this](const UObject* Object) {
		return std::find(ParentHierarchy.begin(), ParentHierarchy.end(), Object) != ParentHierarchy.end();
	};
	// The chain's root comes first, so the first shared entry from the root is found walking it
	// forwards; from there the chain runs back to the root.
	const auto Shared = std::find_if(FocusChain.begin(), FocusChain.end(), InOldHierarchy);
	if (Shared == FocusChain.end())
	{
		return false;
	}
	auto IsSpatial = [](const UObject* Object) { return Cast<IBFHasSpatialData>(Object) != nullptr; };
	std::vector<TObjectPtr<UObject>> Hierarchy;
	std::copy_if(ParentHierarchy.begin(), ParentHierarchy.end(), std::back_inserter(Hierarchy), IsSpatial);
	// Starts at the shared entry itself and runs to the root; chain entries beyond the shared one
	// are not used. If the root is already a parent, nothing is appended.
	for (auto It = std::make_reverse_iterator(Shared + 1); It != FocusChain.rend(); ++It)
	{
		if (IsSpatial(*It) && !InOldHierarchy(*It))
		{
			Hierarchy.emplace_back(*It);
		}
	}
	ParentHierarchy = std::move(Hierarchy);

	// Searches the hierarchy just stored, nearest parent first, so it has to run after the
	// replacement above.
	auto FindFirst = [this]<typename T>() -> T* {
		for (UObject* Object : ParentHierarchy)
		{
			if (T* Found = Cast<T>(Object))
			{
				return Found;
			}
		}
		return nullptr;
	};
	const UBFTopLevelDesignOptionData* Option = FindFirst.template operator()<UBFTopLevelDesignOptionData>();
	if (ParentHierarchy.size() > 2 && Option != nullptr && Option->Canvas != nullptr)
	{
		// The canvas goes just before the last entry: W, L, O, R with O as the option becomes W,
		// L, O, canvas, R. Two or fewer entries get no canvas.
		ParentHierarchy.insert(ParentHierarchy.end() - 1, TObjectPtr<UObject>(Option->Canvas.Get()));
	}
	if (Option == nullptr)
	{
		BF_REPORT_ASSERTION_FAILED();
	}
	// Looked up after the insertion, so a canvas added above satisfies it. The result says that
	// the hierarchy was rewritten, not that an option and a canvas were found.
	if (FindFirst.template operator()<UBFDesignCanvas>() == nullptr)
	{
		BF_REPORT_ASSERTION_FAILED();
	}
	return true;
}

uint32 GetTypeHash(const FBFSelectionKey& Key)
{
	// Indices take no part, so keys that differ only in them share a hash and are left to the
	// equality test.
	return HashCombine(PointerHash(Key.MainObject.Get()), HashCombine(PointerHash(Key.SubObject1.Get()), PointerHash(Key.SubObject2.Get())));
}

// The kind and the elevation are not listed as properties, so reflection does not see them.
IMPLEMENT_STRUCT(FBFSelectionKey, "/Script/Brackenfold")
{
	Struct.Property("MainObject", &ThisStruct::MainObject);
	Struct.Property("SubObject1", &ThisStruct::SubObject1);
	Struct.Property("SubObject2", &ThisStruct::SubObject2);
	Struct.Property("SubObjIndex1", &ThisStruct::SubObjIndex1);
	Struct.Property("SubObjIndex2", &ThisStruct::SubObjIndex2);
	Struct.Property("bIsExtendedKey", &ThisStruct::bIsExtendedKey);
	Struct.Property("ParentHierarchy", &ThisStruct::ParentHierarchy);
}

bool FBFSelectionKey::IsHierarchicalFaceKey() const
{
	if (ParentHierarchy.empty())
	{
		return false;
	}
	// A roof face needs only its parents, while a wall face must also name both sub-objects.
	return KeyType == EBFSelectionKeyType::RoofFace ||
		(KeyType == EBFSelectionKeyType::WallFace && SubObject1 != nullptr && SubObject2 != nullptr);
}

bool FBFSelectionKey::SharesSubObject(const FBFSelectionKey& Other) const
{
	if (MainObject != Other.MainObject)
	{
		return false;
	}
	auto IsSubObjectOf = [](const UBFBaseDataObject* Object, const FBFSelectionKey& Key) {
		// The null check keeps two keys with unset sub-objects from matching on null. Sub-objects
		// A, B and B, C share B, whichever position it has.
		return Object != nullptr && (Object == Key.SubObject1 || Object == Key.SubObject2);
	};
	return IsSubObjectOf(SubObject1, Other) || IsSubObjectOf(SubObject2, Other) || IsSubObjectOf(Other.SubObject1, *this) ||
		IsSubObjectOf(Other.SubObject2, *this);
}
