// The site in the shared document: its change path and its applier.
#include "Source/Brackenfold/Data/BFSiteData.h"

#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFUnderlayImageReplacement.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

FBFCrdtChangePath UBFSiteData::GetChangePath() const
{
	const UBFProjectData* Project = GetProjectData(false);
	FBFCrdtChangePath Path = Project != nullptr ? Project->GetChangePath() : FBFCrdtChangePath();
	const FGuid Id = GetObjectId();
	// The document holds one site, the project's first.
	Path.AddKey("site", BFCrdtPathParts::MakeWriter(this, [](const UBFSiteData& Live) { return FBFCrdtMapping::WriteSite(Live); }),
		BFCrdtPathParts::MakeResolver([Id](UBFProjectData& Found) {
			return !Found.SitesData.empty() && Found.SitesData.front() != nullptr && Found.SitesData.front()->GetObjectId() == Id;
		}));
	return Path;
}

void UBFSiteData::UpdateFromCrdt(std::shared_ptr<BFSchema::site> Object, std::vector<FBFCrdtPathSegment> RelativeSegments)
{
	(void)RelativeSegments;
	if (Object == nullptr)
	{
		return;
	}
	UBFReferenceUnderlayImageData* Replacement = BFUnderlayImageReplacement::Replace(Object->SiteImage, SiteImage, this);
	if (Object->SiteImage != nullptr)
	{
		SetSiteImage(Replacement);
	}
	else
	{
		// A cleared image is dropped without a broadcast.
		SiteImage = Replacement;
	}
}
