// UBFSentryManager: the application's side of crash reporting: the reporting user, the build tags
// and the crash-context record "__sentry" that crash reports of the process carry.
#pragma once

#include "Platform/Framework/Components/ActorComponent.h"
#include "Platform/Framework/Desktop/CrashReporter.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Tag names and values in the order they are sent.
using FBFBuildTags = std::vector<std::pair<std::string, std::string>>;

class USentryUser;

// It does not tick and has no play work: only the operations below do anything.
class UBFSentryManager : public UActorComponent
{
	DECLARE_CLASS(UBFSentryManager, UActorComponent)

public:
	// Replaces the user, stores the crash-context record, then sends the user and every tag.
	void SetUser(const std::string& Id, const std::string& Name, const std::string& Email);
	void StoreCrashContextUser();
	void ApplyUserAndTags();

	static std::string CaptureMessage(ESentryLevel Level, std::string_view Message);
	static std::shared_ptr<FSentryTransaction> StartTransaction(std::string_view Name, std::string_view Operation);

	// "git_short_hash", "git_tag" and "release", "feature_groups" (the non-empty names joined by
	// ", "), each left out when its value is empty.
	static FBFBuildTags MakeBuildTags(std::string_view GitHash, std::string_view GitTag, const std::vector<std::string>& FeatureGroups);
	// The tags of this build and its active feature groups.
	static FBFBuildTags GetBuildTags();
	// {"tags": {...}, "user": {"id", "name", "email"}} as condensed JSON text.
	static std::string MakeCrashContextText(const FBFBuildTags& Tags, const FSentryUser& User);

	// Null until the page reports a user; a new record, owned by the component, at each report.
	const USentryUser* GetSentryUser() const { return SentryUserObject; }

private:
	FSentryUser GetUserRecord() const;

	TObjectPtr<USentryUser> SentryUserObject;
};
