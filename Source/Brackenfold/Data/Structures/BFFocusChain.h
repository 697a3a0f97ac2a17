// FBFFocusChain: the focused containers of a project by key, from the root (a top-level design
// option) to the tip. Entries are resolved through the project's registry on every query, so one
// chain outlives the replacement of the project by another with the same GUIDs.
//
// Two entries name the same object when their GUIDs are equal; the stored 32-bit hash is only the
// quick first test, so two objects whose hashes collide stay two.
#pragma once

#include "Platform/Core/Math/Box.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"
#include "Source/Brackenfold/Enums/BFFocusState.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <vector>

class IBFPlaceableData;
class UBFBaseDataObject;
class UBFFocusableDataObject;
class UBFProjectData;
class UClass;
class UObject;

struct FBFFocusChain : public FBFSerializableStructLegacy
{
	DECLARE_STRUCT(FBFFocusChain)

	// {"Guids": the entries' GUIDs, root first}.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	// Replaces the entries by the GUIDs of "Guids"; elements that are not GUID texts give the zero key.
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	// An empty chain gets the project's first design option, silently. A project without design
	// options cannot hold a focus: that ends the program. Without a project the chain stays as it is.
	FBFFocusChain& EnsureNotEmpty(UBFProjectData* Project);

	// An entry names the object (a null object stands for the zero GUID).
	bool Contains(const UBFBaseDataObject* Object) const;
	// Same length and the same objects position by position.
	bool Equals(const FBFFocusChain& Other) const;

	// Entry 0 as a focusable; null, with a report, when the chain is empty or it does not resolve.
	UBFFocusableDataObject* GetRootFocus(const UBFProjectData* Project) const;
	// The last entry resolved; null when it does not resolve.
	UBFBaseDataObject* GetTipObject(const UBFProjectData* Project) const;
	// The entries that resolve in the project, root first.
	std::vector<UBFBaseDataObject*> GetFocusables(const UBFProjectData* Project) const;
	// From the tip towards the root, the first entry that resolves to a T.
	template <typename T> T* FindLastOfType(const UBFProjectData* Project) const
	{
		const std::vector<UBFBaseDataObject*> Focusables = GetFocusables(Project);
		for (auto It = Focusables.rbegin(); It != Focusables.rend(); ++It)
		{
			if (T* Found = Cast<T>(*It))
			{
				return Found;
			}
		}
		return nullptr;
	}
	// One of the resolved objects is of the class or a subclass of it.
	bool ContainsObjectOfType(const UBFProjectData* Project, const UClass* Class) const;
	// From the tip towards the root, the first resolved object that is placeable.
	IBFPlaceableData* GetFocusedPlaceable(const UBFProjectData* Project) const;

	// How the data object relates to the chain in the object's own project.
	EBFFocusState GetFocusState(const UObject* Object) const;
	// Widens the box by the outline of what is in focus: the facades of the buildings on the root's
	// canvas and its sites' perimeters when the option itself is the tip, else the facades of the
	// focused placement. True when the box then spans some width along X or Y.
	bool GetFocusedBounds(const UBFProjectData* Project, FBox& InOutBox) const;

	std::vector<FBFDataObjectKey> Entries;
};
