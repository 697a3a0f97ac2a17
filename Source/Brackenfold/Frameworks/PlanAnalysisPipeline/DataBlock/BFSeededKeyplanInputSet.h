// FBFSeededKeyplanInputSet: the input set of the spaces and deck-regions pipelines, which also
// collect the seeds their results are matched against.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanInputSet.h"

class FBFSeededKeyplanInputSet : public FBFKeyplanInputSet
{
};
