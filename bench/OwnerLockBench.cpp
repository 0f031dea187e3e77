// The cost of making and checking an owner password hash.
#include "app/OwnerLock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main()
{
    using Clock = std::chrono::steady_clock;
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::vector<double> makes, checks;
    std::string hash;
    for (int i = 0; i < 5; ++i) {
        QByteArray password = "correct horse";
        const auto t0 = Clock::now();
        hash = OwnerLock::HashOf(password);
        const auto t1 = Clock::now();
        QByteArray again = "correct horse";
        if (!OwnerLock::Matches(hash, again)) return 1;
        const auto t2 = Clock::now();
        makes.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        checks.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    std::printf("Owner password hash (Argon2id, interactive limits), median of 5:\n");
    std::printf("  make   %7.1f ms (target 50 to 1000)\n", median(makes));
    std::printf("  check  %7.1f ms (target 50 to 1000)\n", median(checks));
    return 0;
}
