// A job's boxes answered in turn from a list (a notice takes none), each
// box's kind noted.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "jobdisk.hpp"

namespace tessaro::testing {

class GivenAnswers : public JobQuestions {
public:
    explicit GivenAnswers(std::deque<Answer> answers) : m_answers(std::move(answers)) {}
    Answer Ask(const std::string& text, Box box) override {
        boxes.push_back(box);
        shown.push_back(text);
        if (box == Box::Notice || box == Box::Information || m_answers.empty()) return Answer::Ok;
        const Answer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    std::vector<Box> boxes;
    std::vector<std::string> shown;  // each box's text

private:
    std::deque<Answer> m_answers;
};

}  // namespace tessaro::testing
