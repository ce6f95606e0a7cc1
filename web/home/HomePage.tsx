import { LearningBoard } from './board/LearningBoard';
import { FloatingAgentsCanvas } from './canvas/FloatingAgentsCanvas';
import { SpaceCanvas } from './canvas/SpaceCanvas';

/** The signed-in home: the learning board over the starfield, under the drifting agents. */
export function HomePage() {
  return (
    <div className="home-page" data-screen="HomePage">
      <SpaceCanvas />
      <FloatingAgentsCanvas />
      <div className="home-page-content">
        <LearningBoard />
      </div>
    </div>
  );
}
