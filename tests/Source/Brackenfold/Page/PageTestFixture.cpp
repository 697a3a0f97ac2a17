/*
 * Stands in for the browser widget by keeping bound objects in a list and writing binding and
 * window operations as text to a log, so tests can assert on both. A script call parses its
 * argument text, looks the object up by its bound name and runs the function on it through the
 * JSON function call. Request goes one step further and converts the result into a callback
 * response. The typed-message helpers work on the name bflocalhubcontroller, so it must be bound
 * before they can find an object. Failed checks here are non-fatal: the calling test carries on
 * with a default response.
 */
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Json/JsonObjectConverter.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <algorithm>

IMPLEMENT_CLASS(UBFTestPageWidget, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UBFTestEmbedWebWidget, "/Script/BrackenfoldTests")
{
}

void UBFTestPageWidget::BindUObject(const std::string& Name, UObject* Object, bool bIsPermanent)
{
	Bindings.push_back(FBinding{Name, Object, bIsPermanent});
	Log.push_back("bind " + Name);
}

void UBFTestPageWidget::UnbindUObject(const std::string& Name, UObject* Object, bool /*bIsPermanent*/)
{
	// Both name and object must match, so unbinding an old object leaves a newer one bound under
	// the same name. The log line below is written even when nothing matched.
	std::erase_if(Bindings, [&](const FBinding& Binding) { return Binding.Name == Name && Binding.Object == Object; });
	Log.push_back("unbind " + Name);
}

void UBFTestPageWidget::SetWindowZone(int32 Zone, const FIntRect& Rect, bool bScaleByDpi)
{
	// Zone 1 with corners (0, 0) and (200, 30), scaled, logs "zone 1 0 0 200 30 1".
	Log.push_back(FStringUtils::Printf("zone %d %d %d %d %d %d", Zone, Rect.Min.X, Rect.Min.Y, Rect.Max.X, Rect.Max.Y, bScaleByDpi ? 1 : 0));
}

FJsonCallResult UBFTestPageWidget::Call(const std::string& Name, const std::string& Function, const std::string& ArgumentsJson) const
{
	FJsonValueArrayType Arguments;
	EXPECT_TRUE(FJsonSerializer::Deserialize(ArgumentsJson, Arguments)) << ArgumentsJson;
	return FJsonFunctionCall::Call(Find(Name), Function, Arguments);
}

FBFBindingCallbackResponse UBFTestPageWidget::Request(const std::string& Name, const std::string& Function, const std::string& ArgumentsJson) const
{
	const FJsonCallResult Result = Call(Name, Function, ArgumentsJson);
	FBFBindingCallbackResponse Response;
	EXPECT_TRUE(Result.Succeeded()) << Result.Message;
	if (Result.Succeeded())
	{
		EXPECT_TRUE(FJsonObjectConverter::JsonObjectToUStruct(Result.Value->AsObject(), &Response));
	}
	return Response;
}

UObject* UBFTestPageWidget::Find(const std::string& Name) const
{
	// Names are not checked for duplicates when bound; the earliest binding still in the list
	// wins.
	const auto Found = std::find_if(Bindings.begin(), Bindings.end(), [&](const FBinding& Binding) { return Binding.Name == Name; });
	return Found != Bindings.end() ? Found->Object : nullptr;
}

bool UBFTestPageWidget::SendTypedMessage(const std::string& Text) const
{
	FJsonValueArrayType Arguments{std::make_shared<FJsonValueString>("message"), std::make_shared<FJsonValueString>(Text)};
	const FJsonCallResult Result = FJsonFunctionCall::Call(Find("bflocalhubcontroller"), "RequestReceiveEvent", Arguments);
	EXPECT_TRUE(Result.Succeeded()) << Result.Message;
	FBFBindingCallbackResponse Response;
	// The && keeps Result.Value from being read after a failed call; Response then keeps its
	// default bSuccess.
	EXPECT_TRUE(Result.Succeeded() && FJsonObjectConverter::JsonObjectToUStruct(Result.Value->AsObject(), &Response));
	return Response.bSuccess;
}

std::vector<std::string> UBFTestPageWidget::PullTypedMessages() const
{
	std::vector<std::string> Messages;
	const std::shared_ptr<FJsonObject> Pulled = BFJsonUtils::StringToObject(Request("bflocalhubcontroller", "RequestFlushCommandQueue", "[]").Object);
	for (const std::shared_ptr<FJsonValue>& Command : Pulled->GetArrayField("Commands"))
	{
		const std::shared_ptr<FJsonObject> Entry = Command->AsObject();
		// An entry with another signature fails the test, but its data is still returned.
		EXPECT_EQ(Entry->GetStringField("Signature"), "message");
		Messages.push_back(BFJsonUtils::ObjectToString(Entry->GetObjectField("Data")));
	}
	return Messages;
}

std::vector<std::string> UBFTestPageWidget::BoundNames() const
{
	std::vector<std::string> Names;
	for (const FBinding& Binding : Bindings)
	{
		Names.push_back(Binding.Name);
	}
	return Names;
}
