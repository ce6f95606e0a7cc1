import type { QuestionAnalysis } from '../../foundation/records';
import { SlotPlaceholder } from '../views/SlotPlaceholder';

export interface QuestionCardsSidebarProps {
  data: QuestionAnalysis | null;
  onTimestampChange: (seconds: number) => void;
}

/** Holds the questions view until it is built: the big questions of the question analysis. */
export function QuestionCardsSidebar({ data }: QuestionCardsSidebarProps) {
  return (
    <SlotPlaceholder slot="questions" title="Questions">
      {data ? (
        <ul className="workspace-slot-outline">
          {(data.bigQuestions ?? []).map((question) => (
            <li key={question.id}>{question.text}</li>
          ))}
        </ul>
      ) : (
        <p className="workspace-slot-note">No question analysis yet.</p>
      )}
    </SlotPlaceholder>
  );
}
