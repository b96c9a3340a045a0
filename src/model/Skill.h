#pragma once

#include <array>

// The seven trainable skills, in the order the player keeps their sub-levels.
enum class Skill { Batting, Concentration, Bowling, Consistency, Fielding, Stamina, Wicket };
constexpr int SkillCount = 7;
constexpr std::array<Skill, SkillCount> AllSkills = {
    Skill::Batting,  Skill::Concentration, Skill::Bowling, Skill::Consistency,
    Skill::Fielding, Skill::Stamina,       Skill::Wicket};

// The five areas of the training nets, in the order of the nets columns of a weekly row.
enum class NetArea { Stamina, Batting, Bowling, Fielding, Wicket };
constexpr int NetAreaCount = 5;

// A value per skill or per nets area, indexed by the enums above.
template <typename T> struct PerSkill : std::array<T, SkillCount> {
    T& operator[](Skill s) { return std::array<T, SkillCount>::operator[](std::size_t(s)); }
    const T& operator[](Skill s) const {
        return std::array<T, SkillCount>::operator[](std::size_t(s));
    }
};

template <typename T> struct PerNetArea : std::array<T, NetAreaCount> {
    T& operator[](NetArea a) { return std::array<T, NetAreaCount>::operator[](std::size_t(a)); }
    const T& operator[](NetArea a) const {
        return std::array<T, NetAreaCount>::operator[](std::size_t(a));
    }
};
