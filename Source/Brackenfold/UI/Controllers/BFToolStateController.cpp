/*
 * Reports the active tool to the page and passes the page's cursor choice to a delegate. A tool
 * change only triggers an update without details; the tool is described when the page asks with
 * "get_current_tool". The tools manager is looked up anew through the data owner on every use, so
 * each path copes with there being none.
 */
#include "Source/Brackenfold/UI/Controllers/BFToolStateController.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Tools/BFAssemblyPlacingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubEnumText.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

namespace
{
UBFToolsManagerComponent* ToolsManagerOf(const UBFBindingsController& Controller)
{
	const UBFDataOwner* Owner = Controller.GetDataOwner();
	return Owner != nullptr ? Owner->GetToolsManager() : nullptr;
}

// {"Type", "AssemblyType"}: the tool's class name, and for a tool that places assemblies and
// reports a type, that type's name (1 to 3 as they are, anything else the frame assembly).
std::shared_ptr<FJsonObject> CurrentToolJson(const UBFTool& Tool)
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetStringField("Type", Tool.GetClass()->GetName());
	const IBFAssemblyPlacingTool* Placing = Cast<IBFAssemblyPlacingTool>(&Tool);
	// A tool that places no assemblies and one that reports no type both end up without a value,
	// and the "AssemblyType" key is then left out.
	if (const std::optional<EBFAssemblyType> Type = Placing != nullptr ? Placing->GetAssemblyType() : std::nullopt)
	{
		// The range check keeps a value without a name from reaching the page as an empty text: 2
		// is written as its own name, 7 as that of 0.
		const uint8 Value = static_cast<uint8>(*Type);
		Json->SetStringField("AssemblyType", BF::LocalhubEnumToString<EBFAssemblyType>(Value >= 1 && Value <= 3 ? Value : 0));
	}
	return Json;
}
}

void FBFToolStateController::BindDataEvents()
{
	UBFToolsManagerComponent* Tools = ToolsManagerOf(*this);
	if (Tools != nullptr && GetWrapper() != nullptr)
	{
		// Clears an earlier binding first, so binding twice still gives one update per tool
		// change.
		Tools->OnActiveToolChanged.RemoveAll(GetWrapper());
		Tools->OnActiveToolChanged.AddWeakLambda(GetWrapper(), [this](UBFTool* NewTool) { HandleActiveToolChanged(NewTool); });
	}
}

void FBFToolStateController::UnbindDataEvents()
{
	if (UBFToolsManagerComponent* Tools = ToolsManagerOf(*this))
	{
		// Finds the handler by the wrapper it was bound with, so that must still be the same
		// object.
		Tools->OnActiveToolChanged.RemoveAll(GetWrapper());
	}
}

void FBFToolStateController::HandleActiveToolChanged(UBFTool* /*NewTool*/)
{
	SendUpdate();
}

FBFBindingCallbackResponse FBFToolStateController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	if (FStringUtils::Equals(EventName, "get_current_tool", ESearchCase::IgnoreCase))
	{
		const UBFToolsManagerComponent* Tools = ToolsManagerOf(*this);
		const UBFTool* Tool = Tools != nullptr ? Tools->ActiveTool.Get() : nullptr;
		// A tool already marked for destruction counts as no tool, and the request fails.
		return IsValid(Tool) ? FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ObjectToString(CurrentToolJson(*Tool)))
							 : FBFBindingCallbackResponse::Failed();
	}
	if (FStringUtils::Equals(EventName, "set_current_cursor", ESearchCase::IgnoreCase))
	{
		const std::shared_ptr<FJsonObject> Data = BFJsonUtils::StringToObject(EventData);
		// The type is checked first because a missing number could otherwise pass for cursor 0,
		// which is in range. An unbound slot also fails, so the page learns that no cursor was
		// set.
		if (Data == nullptr || !Data->HasTypedField("CursorId", EJson::Number) || !OnSetCurrentCursor.IsBound())
		{
			return FBFBindingCallbackResponse::Failed();
		}
		const int64 CursorId = BFJsonUtils::GetIntegerPart(*Data, "CursorId");
		// Compared in 64 bits before the cast, so a huge number cannot wrap into range. The
		// fraction is already cut off: 2.9 selects cursor 2.
		if (CursorId < 0 || CursorId >= EMouseCursor::TotalCursorCount)
		{
			return FBFBindingCallbackResponse::Failed();
		}
		OnSetCurrentCursor.Execute(static_cast<EMouseCursor::Type>(CursorId));
		return FBFBindingCallbackResponse::SucceededEmpty();
	}
	return FBFBindingCallbackResponse::Failed();
}
