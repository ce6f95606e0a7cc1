import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import toast from 'react-hot-toast';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { makeStore } from '../../app/store';
import type { MemoryPost, MemorySections } from '../../foundation/records';
import { setCurrentResource } from '../../foundation/store';
import { renderWithProviders } from '../../test/renderWithProviders';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { useLearningHandlers } from '../insights/useLearningHandlers';
import { ExercisesView } from './ExercisesView';

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));
vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn() }) }));

const { server, seen } = setUpServiceMocks();

const post = (id: string, type: string, extra: Partial<MemoryPost> = {}): MemoryPost => ({ id, type, title: `Title ${id}`, content: `Text of ${id}`, ...extra });

/** The service's learning memory, which the mocked calls change. */
let memory: MemorySections;

beforeEach(() => {
  vi.mocked(toast.success).mockClear();
  vi.mocked(toast.error).mockClear();
  memory = {
    branch_0: { memoryId: 'm0', learningStatus: 'Learned', posts: [post('lesson0', 'lesson'), post('custom0', 'custom'), post('icp0', 'icp')] },
    branch_1: { memoryId: 'm1', learningStatus: 'New', posts: [post('diagram1', 'diagram')] },
  };
  const find = (id: string) => Object.values(memory).find((s) => s.posts?.some((p) => p.id === id));
  server.use(
    http.get(serviceUrl('posts/space/:spaceId/:resourceId'), () => HttpResponse.json({ success: true, data: structuredClone(memory) })),
    http.get(serviceUrl('posts/public/space/:spaceId/:resourceId/'), () => HttpResponse.json({ success: true, data: structuredClone(memory) })),
    http.delete(serviceUrl('exercise/:id'), ({ params }) => {
      const section = find(String(params.id))!;
      section.posts = section.posts!.filter((p) => p.id !== params.id);
      return HttpResponse.json({ success: true });
    }),
    http.patch(serviceUrl('exercise/:id'), async ({ params, request }) => {
      const body = (await request.json()) as { content: string };
      const target = find(String(params.id))!.posts!.find((p) => p.id === params.id)!;
      target.content = body.content;
      return HttpResponse.json({ success: true, data: { ...target, branchId: 'branch_0' } });
    }),
  );
});

function Lessons({ isPublic, branchCount }: { isPublic: boolean; branchCount: number }) {
  const learning = useLearningHandlers('s1', 'r1');
  const branches = Array.from({ length: branchCount }, (_, i) => ({ name: `Branch ${i}` }));
  return <ExercisesView analysisData={{ branches }} spaceId="s1" resourceId="r1" isPublic={isPublic} accessToken="tok" learning={learning} />;
}

async function renderLessons({ isPublic = false, branchCount = 2 } = {}) {
  const store = makeStore();
  store.dispatch(setCurrentResource({ id: 'r1', link: 'https://example.org/v', learningCounts: { Learned: 1, New: 1 } }));
  const rendered = renderWithProviders(<Lessons isPublic={isPublic} branchCount={branchCount} />, { store });
  expect(screen.getByText('Loading exercises...')).toBeInTheDocument();
  await screen.findByText('Chat with AI');
  return rendered;
}

const cardTitles = () => screen.getAllByRole('article').map((card) => card.getAttribute('aria-label'));
const dialog = () => screen.getByRole('dialog');
const calls = () => seen.filter((r) => r.method !== 'GET').map((r) => `${r.method} ${new URL(r.url).pathname} ${r.body}`);

describe('the lessons grid', () => {
  it('lists custom exercises, diagrams, then lessons without the audience posts, and counts the learned ones', async () => {
    await renderLessons();
    expect(cardTitles()).toEqual(['Title custom0', 'Title diagram1', 'Title lesson0', 'Chat with AI']);
    expect(screen.getByText('Coming Soon! 🚀')).toBeInTheDocument();
    expect(screen.getByText('2/3  Learned ✨', { normalizer: (text) => text })).toBeInTheDocument();
    expect(screen.getByRole('progressbar')).toHaveAttribute('aria-valuenow', '67');
    expect(seen.map((r) => new URL(r.url).pathname)).toEqual(['/api/v1/posts/space/s1/r1']);
  });

  it('shows 150 characters of a long text with "Read More", the type for a missing title, and no edit or delete on a derived item', async () => {
    memory = {
      branch_0: {
        memoryId: 'm0',
        posts: [post('long', 'news', { title: '', content: 'x'.repeat(151) }), post('derived', 'lesson', { inspiredBy: 'long' })],
      },
    };
    const { user } = await renderLessons({ branchCount: 1 });
    const news = screen.getByRole('article', { name: 'News' });
    expect(within(news).getByText(`${'x'.repeat(150)}...`, { exact: false })).toBeInTheDocument();
    await user.click(within(news).getByRole('button', { name: 'Read More' }));
    expect(within(dialog()).getByRole('heading', { name: 'News' })).toBeInTheDocument();
    expect(within(dialog()).getByText('2 / 2')).toBeInTheDocument();
    await user.keyboard('{Escape}');
    expect(within(news).getByRole('button', { name: 'Delete exercise' })).toBeInTheDocument();
    const derived = screen.getByRole('article', { name: 'Title derived' });
    expect(within(derived).queryByRole('button', { name: 'Edit exercise' })).toBeNull();
    expect(within(derived).queryByRole('button', { name: 'Delete exercise' })).toBeNull();
    expect(screen.getByText('0/2  Learned', { normalizer: (text) => text })).toBeInTheDocument();
  });

  it('deletes a card at once, says so and loads the memory again', async () => {
    const { user } = await renderLessons();
    await user.click(within(screen.getByRole('article', { name: 'Title diagram1' })).getByRole('button', { name: 'Delete exercise' }));
    await waitFor(() => expect(cardTitles()).toEqual(['Title custom0', 'Title lesson0', 'Chat with AI']));
    expect(toast.success).toHaveBeenCalledWith('Exercise deleted successfully');
    expect(calls()).toEqual(['DELETE /api/v1/exercise/diagram1 ']);
  });

  it('says why a delete failed in the service\'s words, else in its own, and keeps the card', async () => {
    let message: string | undefined = 'Only the owner may change this space';
    server.use(http.delete(serviceUrl('exercise/:id'), () => HttpResponse.json({ success: false, message }, { status: 403 })));
    const { user } = await renderLessons();
    const remove = () => user.click(within(screen.getByRole('article', { name: 'Title lesson0' })).getByRole('button', { name: 'Delete exercise' }));
    await remove();
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('Only the owner may change this space'));
    message = undefined;
    await remove();
    await waitFor(() => expect(toast.error).toHaveBeenLastCalledWith('Failed to delete exercise'));
    expect(cardTitles()).toHaveLength(4);
  });
});

describe('the carousel', () => {
  it('moves with the buttons, the dots and the arrow keys, and closes with Escape, "Close" or the backdrop', async () => {
    const { user } = await renderLessons();
    await user.click(screen.getByRole('button', { name: 'Title custom0' }));
    expect(within(dialog()).getByText('1 / 3')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Previous exercise (←)' })).toBeDisabled();
    await user.keyboard('{ArrowRight}');
    expect(within(dialog()).getByRole('heading', { name: 'Title diagram1' })).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Exercise 3' }));
    expect(within(dialog()).getByText('3 / 3')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Exercise 3' })).toHaveAttribute('aria-current', 'true');
    expect(screen.getByRole('button', { name: 'Next exercise (→)' })).toBeDisabled();
    await user.keyboard('{ArrowRight}');
    expect(within(dialog()).getByText('3 / 3')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Previous exercise (←)' }));
    await user.keyboard('{ArrowLeft}');
    expect(within(dialog()).getByText('1 / 3')).toBeInTheDocument();

    await user.click(within(dialog()).getByText('Text of custom0'));
    expect(screen.getByRole('dialog')).toBeInTheDocument();
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('dialog')).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Title custom0' }));
    await user.click(screen.getByRole('button', { name: 'Close' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Title custom0' }));
    await user.click(document.querySelector('.exercise-modal')!);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('shows the new last item after deleting the last one', async () => {
    const { user } = await renderLessons();
    await user.click(screen.getByRole('button', { name: 'Title lesson0' }));
    expect(within(dialog()).getByText('3 / 3')).toBeInTheDocument();
    await user.click(within(dialog()).getByRole('button', { name: 'Delete exercise' }));
    await waitFor(() => expect(within(dialog()).getByText('2 / 2')).toBeInTheDocument());
    expect(within(dialog()).getByRole('heading', { name: 'Title diagram1' })).toBeInTheDocument();
  });

  it('closes after deleting the only item', async () => {
    memory = { branch_0: { memoryId: 'm0', posts: [post('only', 'lesson')] } };
    const { user } = await renderLessons({ branchCount: 1 });
    await user.click(screen.getByRole('button', { name: 'Title only' }));
    expect(screen.queryByRole('button', { name: 'Exercise 1' })).toBeNull();
    await user.click(within(dialog()).getByRole('button', { name: 'Delete exercise' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(cardTitles()).toEqual(['Chat with AI']);
    expect(screen.getByText('0/0  Learned', { normalizer: (text) => text })).toBeInTheDocument();
  });

  it('draws the formatted text with its markup escaped', async () => {
    memory = { branch_0: { memoryId: 'm0', posts: [post('f', 'lesson', { content: 'Key Takeaways:\n<b>raw</b> and **bold**' })] } };
    const { user } = await renderLessons({ branchCount: 1 });
    await user.click(screen.getByRole('button', { name: 'Title f' }));
    expect(within(dialog()).getByText('Key Takeaways:').closest('p')).toHaveClass('exercise-modal-section-header');
    expect(within(dialog()).getByText('<b>raw</b> and', { exact: false })).toBeInTheDocument();
    expect(within(dialog()).getByText('bold').tagName).toBe('STRONG');
  });
});

describe('editing in the carousel', () => {
  it('sends a changed text when the editor is left, says so and shows the new text', async () => {
    const { user, store } = await renderLessons();
    await user.click(within(screen.getByRole('article', { name: 'Title custom0' })).getByRole('button', { name: 'Edit exercise' }));
    const editor = within(dialog()).getByRole('textbox', { name: 'Exercise text' });
    expect(editor).toHaveFocus();
    expect(editor).toHaveValue('Text of custom0');
    await user.keyboard('{End}{ArrowLeft}{ArrowLeft}!');
    expect(within(dialog()).getByText('1 / 3')).toBeInTheDocument();
    await user.click(within(dialog()).getByRole('heading'));
    await waitFor(() => expect(screen.getByRole('article', { name: 'Title custom0' })).toHaveTextContent('Text of custo!m0'));
    expect(calls()).toEqual(['PATCH /api/v1/exercise/custom0 {"title":"Title custom0","content":"Text of custo!m0"}']);
    expect(toast.success).toHaveBeenCalledWith('Exercise updated successfully');
    expect(within(dialog()).getByText('Text of custo!m0')).toBeInTheDocument();
    expect(store.getState().exercise.loading).toBe(false);
  });

  it('sends with Ctrl+Enter, and nothing for an unchanged text or after Escape, which also closes', async () => {
    const { user } = await renderLessons();
    await user.click(screen.getByRole('button', { name: 'Title diagram1' }));
    await user.click(within(dialog()).getByRole('button', { name: 'Edit exercise' }));
    await user.keyboard('{Control>}{Enter}{/Control}');
    expect(within(dialog()).queryByRole('textbox')).toBeNull();
    await user.click(within(dialog()).getByRole('button', { name: 'Edit exercise' }));
    await user.keyboard('{End} changed{Escape}');
    expect(screen.queryByRole('dialog')).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Title diagram1' }));
    await user.click(within(dialog()).getByRole('button', { name: 'Edit exercise' }));
    await user.keyboard('{End} sent{Control>}{Enter}{/Control}');
    await waitFor(() => expect(calls()).toEqual(['PATCH /api/v1/exercise/diagram1 {"title":"Title diagram1","content":"Text of diagram1 sent"}']));
  });

  it('shows the service\'s message when an edit is refused, and keeps the old text', async () => {
    server.use(http.patch(serviceUrl('exercise/:id'), () => HttpResponse.json({ success: false, message: 'nope' }, { status: 403 })));
    const { user, store } = await renderLessons();
    await user.click(screen.getByRole('button', { name: 'Title lesson0' }));
    await user.click(within(dialog()).getByRole('button', { name: 'Edit exercise' }));
    await user.keyboard('!');
    fireEvent.blur(within(dialog()).getByRole('textbox'));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith('nope'));
    expect(within(dialog()).getByText('Text of lesson0')).toBeInTheDocument();
    expect(store.getState().exercise.loading).toBe(false);
  });
});

describe('on a public page', () => {
  it('loads through the share link and offers no rating, toggle, edit or delete', async () => {
    const { user } = await renderLessons({ isPublic: true });
    expect(seen.map((r) => new URL(r.url).pathname + new URL(r.url).search)).toEqual(['/api/v1/posts/public/space/s1/r1/?token=tok']);
    expect(screen.queryByRole('progressbar')).toBeNull();
    expect(screen.queryAllByRole('button', { name: /Edit exercise|Delete exercise/ })).toEqual([]);
    const card = within(screen.getByRole('article', { name: 'Title lesson0' }));
    expect(card.getByRole('button', { name: /Learned ✨/ })).toBeDisabled();
    await user.click(card.getByRole('button', { name: 'Useful' }));
    await user.click(screen.getByRole('button', { name: 'Title lesson0' }));
    expect(within(dialog()).queryByRole('button', { name: 'Edit exercise' })).toBeNull();
    expect(calls()).toEqual([]);
  });
});
