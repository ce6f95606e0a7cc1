import {
  QUESTION_CATEGORY_LISTS,
  QUESTION_CATEGORY_TITLES,
  questionCategoryColor,
  type AnalysisQuestion,
  type QuestionAnalysis,
} from '../../foundation/records';
import { onActivateKey } from './activateKey';
import { formatTimestampLabel, parseTimestampSeconds } from './timestamps';

export interface QuestionCardsSidebarProps {
  data: QuestionAnalysis | null;
  onTimestampChange: (seconds: number) => void;
}

/** "3. Questions": one card per category that has questions, in the categories' fixed order. */
export function QuestionCardsSidebar({ data, onTimestampChange }: QuestionCardsSidebarProps) {
  if (!data) return <p className="workspace-centre-empty">No question analysis yet. Run analysis to see questions here.</p>;
  const categories = QUESTION_CATEGORY_LISTS.map(([category, list]) => ({
    category,
    color: questionCategoryColor(category),
    questions: (data[list] as AnalysisQuestion[] | undefined) ?? [],
  })).filter(({ questions }) => questions.length > 0);
  if (categories.length === 0) return <p className="workspace-centre-empty">No questions in this analysis.</p>;

  return (
    <div className="question-cards">
      {categories.map(({ category, color, questions }) => (
        <section key={category} className="question-cards-card" style={{ borderLeftColor: color }} aria-label={QUESTION_CATEGORY_TITLES[category]}>
          <h3 className="question-cards-heading">{QUESTION_CATEGORY_TITLES[category]}</h3>
          <ul className="question-cards-list">
            {questions.map((question, i) => (
              <li key={question.id ?? i} className="question-cards-question" style={{ borderLeftColor: color }}>
                <p className="question-cards-text">{question.text}</p>
                {question.reasoning && <QuestionReasoning question={question} onSeek={onTimestampChange} />}
              </li>
            ))}
          </ul>
        </section>
      ))}
    </div>
  );
}

function QuestionReasoning({ question, onSeek }: { question: AnalysisQuestion; onSeek: (seconds: number) => void }) {
  const label = formatTimestampLabel(question.timestamp);
  const text = label ? `${label} ${question.reasoning}` : question.reasoning;
  const seconds = parseTimestampSeconds(question.timestamp);
  if (seconds === null) return <p className="question-cards-reasoning">{text}</p>;
  const seek = () => onSeek(seconds);
  return (
    <p className="question-cards-reasoning question-cards-reasoning--seekable" role="button" tabIndex={0} onClick={seek} onKeyDown={onActivateKey(seek)}>
      {text}
    </p>
  );
}
