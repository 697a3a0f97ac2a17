/*
 * Takes a snapshot of the selected polylines and resolves the path of containers they came from.
 * CopySelection first gathers the polylines with their owners, requires a single owner, and then
 * fills one of two stores: text on the system clipboard or the in-memory collections. Either way
 * the lines are kept in schema form, so the snapshot is apart from the live objects.
 */
#include "Source/Brackenfold/Data/Structures/BFClipboard.h"

#include "Platform/Framework/Desktop/Clipboard.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Structures/BFClipboardText.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
// A null object gives the default id, so a selection key with unused sub-objects can still be
// written.
FGuid IdOf(const UBFBaseDataObject* Object)
{
	return Object != nullptr ? Object->GetObjectId() : FGuid();
}

std::shared_ptr<BFSchema::selectionKey> MakeSchemaKey(const FBFSelectionKey& Key)
{
	std::shared_ptr<BFSchema::selectionKey> SchemaKey = BFSchema::selectionKey::Create();
	SchemaKey->Id = FGuid::NewGuid();
	SchemaKey->MainObject = IdOf(Key.MainObject.Get());
	SchemaKey->SubObject1 = IdOf(Key.SubObject1.Get());
	SchemaKey->SubObject2 = IdOf(Key.SubObject2.Get());
	return SchemaKey;
}
}

void FBFClipboard::CopySelection(UBFSelectionData* SelectionData)
{
	if (SelectionData == nullptr)
	{
		return;
	}
	OwnerPath.clear();
	TMap<UBFPolyLineData*, UBFFocusableDataObject*> Owners;
	if (!SelectionData->GetCopyablePolylines(OwnerPath, Owners))
	{
		return;
	}
	const UBFFocusableDataObject* SingleOwner = nullptr;
	for (const auto& Entry : Owners)
	{
		// With owners A, A, B the third entry returns here, before Owner or either store is
		// written.
		if (SingleOwner != nullptr && Entry.Value != SingleOwner)
		{
			return;
		}
		SingleOwner = Entry.Value;
	}
	Owner = FBFDataObjectKey(SingleOwner);

	const std::vector<FBFSelectionKey> SelectedKeys = SelectionData->GetSelectedKeys();
	// The tool's own flag is tested first, so such a clipboard never writes to the system one.
	if (!bToolOwnCopy && FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::JsonClipboard))
	{
		FBFClipboardContent Content;
		Content.Owner = Owner.GetId();
		for (const auto& Entry : Owners)
		{
			Content.Polylines.push_back(Entry.Key->WriteCrdtObject());
		}
		for (const FBFSelectionKey& Key : SelectedKeys)
		{
			Content.Selection.push_back(MakeSchemaKey(Key));
		}
		// Kept so that Paste can compare it with the system clipboard's text: equal text means the
		// content is this clipboard's own copy.
		LastCopiedText = BFClipboardText::Write(Content);
		FPlatformClipboard::Copy(LastCopiedText);
		return;
	}
	// Both collections are emptied first, so a new copy replaces the last one instead of adding to
	// it.
	CopiedSelection.clear();
	CopiedPolylines.Empty();
	for (const auto& Entry : Owners)
	{
		CopiedPolylines.Add(Entry.Key->WriteCrdtObject());
	}
	for (const FBFSelectionKey& Key : SelectedKeys)
	{
		CopiedSelection.emplace_back(Key);
	}
}

bool FBFClipboard::ResolveOwnerPath(const UBFProjectData* Project, std::vector<UBFBaseDataObject*>& OutChain) const
{
	// OwnerPath is stored top first, so the reverse walk yields the container nearest the owner
	// first and the top last.
	for (auto Entry = OwnerPath.rbegin(); Entry != OwnerPath.rend(); ++Entry)
	{
		UBFBaseDataObject* Object = Entry->IsValid() ? BFDataUtils::FindObjectByGuid(Project, Entry->GetId(), nullptr) : nullptr;
		if (Object == nullptr)
		{
			return false;
		}
		OutChain.push_back(Object);
	}
	return true;
}

IMPLEMENT_STRUCT(FBFClipboard, "/Script/Brackenfold")
{
	Struct.Property("CopiedSelection", &ThisStruct::CopiedSelection);
}
