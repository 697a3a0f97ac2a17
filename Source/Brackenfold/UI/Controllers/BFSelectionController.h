// FBFSelectionController ("bfselectioncontroller"): the selection as the page reads and edits it:
// the selected keys' JSON forms, "set_selection" (a new selection of the page's objects, each
// relative to its parent) and "remove_selection_keys_by_hash" (single entries, named by the
// object and the key hash the property matrices report as "SourceKey"). With LiveSelection on,
// the selection reaches the page another way: reading and setting it answer "{}" and do nothing.
// Every selection state change sends an immediate "update".
#pragma once

#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

#include <optional>
#include <vector>

class FJsonObject;
class FJsonValue;

class FBFSelectionController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFSelectionController"; }
	void BindDataEvents() override;
	void UnbindDataEvents() override;

	void HandleSelectionStateChanged(const std::vector<FBFSelectionKeyStateChange>& Changes);

	// A "SourceKey" as the page sends it back: the key hash written as an unsigned 32-bit number.
	// None for anything else (a fraction, a negative number, 2^32 or more), which names no key.
	static std::optional<uint32> ReadSourceKey(const FJsonValue& Value);

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
	FBFBindingCallbackResponse HandleGetAll(const std::string& Parent) override;

private:
	FBFBindingCallbackResponse HandleRemoveSelectionKeysByHash(const FJsonObject& Data);
	FBFBindingCallbackResponse HandleSetSelection(const FJsonObject& Data);
};
