// FBFFocusChain: the focused containers of a project by key, from the root (a top-level design
// option) to the tip. Entries are resolved through the project's registry on every query and are
// compared by the 32-bit hashes of their GUIDs.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <vector>

class UBFBaseDataObject;
class UBFProjectData;

struct FBFFocusChain : public FBFSerializableStructLegacy
{
	DECLARE_STRUCT(FBFFocusChain)

	// {"Guids": the entries' GUIDs, root first}.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	// Replaces the entries by the GUIDs of "Guids"; elements that are not GUID texts give the zero key.
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	// An entry has the hash of the object's GUID (a null object stands for the zero GUID).
	bool Contains(const UBFBaseDataObject* Object) const;
	// Same length and the same hashes position by position.
	bool Equals(const FBFFocusChain& Other) const;
	// The entries that resolve in the project, root first.
	std::vector<UBFBaseDataObject*> GetFocusables(const UBFProjectData* Project) const;

	std::vector<FBFDataObjectKey> Entries;
};
