/*
 * Copies, tests and prints a skill entry.
 */
#include "records/ServiceSkillData.h"

ServiceSkillData ServiceSkillData::CopyOf(const ServiceSkillData& other) {
    ServiceSkillData copy;
    copy.SkillID = other.SkillID;
    copy.X = other.X;
    copy.S = other.S;
    copy.Y = other.Y;
    return copy;
}

bool ServiceSkillData::HasModifier() const {
    // Y is tested for presence before it is dereferenced. The texts "0" and "null" count as no
    // modifier, just like an empty one.
    return Y && !Y->empty() && *Y != "0" && *Y != "null";
}

std::string ServiceSkillData::ToString() const {
    // An absent text prints the same as an empty one.
    return "ServiceSkillData { SkillID=" + SkillID.value_or("") + ", X=" + std::to_string(X) +
           ", S=" + S.value_or("") + ", Y=" + Y.value_or("") + ", P=" + std::to_string(P) +
           ", V=" + std::to_string(V) + " }";
}
