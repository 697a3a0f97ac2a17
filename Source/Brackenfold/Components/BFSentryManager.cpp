/*
 * Passes the current user and build tags to the process's crash reporter. SetUser fills a new user
 * object, from which the same data goes out twice: as JSON text in the game data of crash reports,
 * and as the reporter's live user and tags. Messages and transactions are forwarded directly and
 * use none of the component's state.
 */
#include "Source/Brackenfold/Components/BFSentryManager.h"

#include "Platform/Framework/Desktop/SentryUser.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Utils/BFBuildInfo.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
constexpr std::string_view CrashContextKey = "__sentry";
}

void UBFSentryManager::SetUser(const std::string& Id, const std::string& Name, const std::string& Email)
{
	// A new object is made for each report, so a pointer obtained earlier from GetSentryUser does
	// not show the new user.
	SentryUserObject = NewObject<USentryUser>(this);
	SentryUserObject->SetId(Id);
	SentryUserObject->SetUsername(Name);
	SentryUserObject->SetEmail(Email);
	// Both calls read SentryUserObject, so its fields must be filled before them.
	StoreCrashContextUser();
	ApplyUserAndTags();
}

void UBFSentryManager::StoreCrashContextUser()
{
	// The stored text is a snapshot; later changes to the user or the active feature groups need
	// another call.
	FCrashReporter::Get().SetGameData(CrashContextKey, MakeCrashContextText(GetBuildTags(), GetUserRecord()));
}

void UBFSentryManager::ApplyUserAndTags()
{
	ICrashReporter& Reporter = FCrashReporter::Get();
	Reporter.SetUser(GetUserRecord());
	// Only tags in the list are set. One left out because its value is empty is not cleared here.
	for (const auto& [Name, Value] : GetBuildTags())
	{
		Reporter.SetTag(Name, Value);
	}
}

FSentryUser UBFSentryManager::GetUserRecord() const
{
	// Before the first SetUser this gives a default record, so the store and apply steps also work
	// without a user.
	return SentryUserObject != nullptr ? SentryUserObject->GetRecord() : FSentryUser{};
}

std::string UBFSentryManager::CaptureMessage(ESentryLevel Level, std::string_view Message)
{
	return FCrashReporter::Get().CaptureMessage(Message, Level);
}

std::shared_ptr<FSentryTransaction> UBFSentryManager::StartTransaction(std::string_view Name, std::string_view Operation)
{
	return FCrashReporter::Get().StartTransaction(Name, Operation);
}

FBFBuildTags UBFSentryManager::MakeBuildTags(std::string_view GitHash, std::string_view GitTag, const std::vector<std::string>& FeatureGroups)
{
	FBFBuildTags Tags;
	if (!GitHash.empty())
	{
		Tags.emplace_back("git_short_hash", GitHash);
	}
	if (!GitTag.empty())
	{
		Tags.emplace_back("git_tag", GitTag);
		// One git tag feeds both names, so they are present or absent together.
		Tags.emplace_back("release", GitTag);
	}
	std::string Groups;
	for (const std::string& Group : FeatureGroups)
	{
		if (!Group.empty())
		{
			// The separator depends on the text so far, not on the position, so empty names leave
			// no stray comma: "", "A", "", "B" gives "A, B".
			Groups += (Groups.empty() ? "" : ", ") + Group;
		}
	}
	if (!Groups.empty())
	{
		Tags.emplace_back("feature_groups", Groups);
	}
	return Tags;
}

FBFBuildTags UBFSentryManager::GetBuildTags()
{
	// Collected anew on every call, so the tags follow the groups active at that moment.
	std::vector<std::string> Groups;
	for (const FBFFeatureGroup& Group : FBrackenfoldFeatureFlagsModule::GetActiveFeatureGroups())
	{
		Groups.push_back(Group.Name);
	}
	return MakeBuildTags(BFBuildInfo::GetGitHash(), BFBuildInfo::GetGitTag(), Groups);
}

std::string UBFSentryManager::MakeCrashContextText(const FBFBuildTags& Tags, const FSentryUser& User)
{
	auto TagsJson = std::make_shared<FJsonObject>();
	for (const auto& [Name, Value] : Tags)
	{
		TagsJson->SetStringField(Name, Value);
	}
	auto UserJson = std::make_shared<FJsonObject>();
	// All three fields are written even without a user, so the record keeps the same shape.
	UserJson->SetStringField("id", User.Id);
	UserJson->SetStringField("name", User.UserName);
	UserJson->SetStringField("email", User.Email);
	auto Record = std::make_shared<FJsonObject>();
	Record->SetObjectField("tags", TagsJson);
	Record->SetObjectField("user", UserJson);
	return BFJsonUtils::ObjectToString(Record);
}

IMPLEMENT_CLASS(UBFSentryManager, "/Script/Brackenfold")
{
	Class.Property("SentryUserObject", &ThisClass::SentryUserObject, CPF_None);
}
