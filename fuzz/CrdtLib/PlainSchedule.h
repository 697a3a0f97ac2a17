// For targets with many coverage features per input: libFuzzer's entropic schedule keeps a
// frequency for each of them at every run, which costs several times the target itself. The plain
// schedule goes first on the command line, so that a later -entropic=1 still wins. Called from the
// target's LLVMFuzzerInitialize, which may rewrite the arguments before libFuzzer reads them.
#pragma once

#include <vector>

inline void put_plain_schedule_first(int* argc, char*** argv)
{
	static std::vector<char*> Arguments;
	static char Plain[] = "-entropic=0";
	Arguments.assign(*argv, *argv + *argc);
	Arguments.insert(Arguments.begin() + 1, Plain);
	Arguments.push_back(nullptr);
	*argc += 1;
	*argv = Arguments.data();
}
