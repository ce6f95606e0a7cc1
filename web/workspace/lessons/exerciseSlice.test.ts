import { describe, expect, it, vi } from 'vitest';
import { makeStore } from '../../app/store';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { deleteExercise, updateExercise } from './exercisesApi';

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));
vi.mock('react-hot-toast', () => ({ default: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn() }) }));

const { server, seen } = setUpServiceMocks();

const lesson = (id: string, content = `Text ${id}`) => ({ id, type: 'lesson', title: id, content, branchId: 'branch_0' });
const storeWithLists = () =>
  makeStore({ exercise: { loading: false, exercises: { branch_0: [lesson('a'), lesson('b')], branch_1: [lesson('c')] } } });

describe('the exercise lists', () => {
  it('drop a deleted exercise, and keep everything when the answer had no body', async () => {
    const store = storeWithLists();
    server.use(http.delete(serviceUrl('exercise/:id'), () => HttpResponse.json({ success: true })));
    expect(await store.dispatch(deleteExercise({ exerciseId: 'a', branchId: 'branch_0' })).unwrap()).toEqual({ exerciseId: 'a', branchId: 'branch_0' });
    expect(store.getState().exercise.exercises.branch_0.map((e: { id: string }) => e.id)).toEqual(['b']);

    server.use(http.delete(serviceUrl('exercise/:id'), () => new HttpResponse(null, { status: 204 })));
    expect(await store.dispatch(deleteExercise({ exerciseId: 'b', branchId: 'branch_0' })).unwrap()).toBeUndefined();
    expect(store.getState().exercise.exercises.branch_0.map((e: { id: string }) => e.id)).toEqual(['b']);
  });

  it('take the updated exercise in its place, with the loader on only while the call runs', async () => {
    const store = storeWithLists();
    const loadingSeen: boolean[] = [];
    server.use(
      http.patch(serviceUrl('exercise/:id'), () => {
        loadingSeen.push(store.getState().exercise.loading);
        return HttpResponse.json({ success: true, data: lesson('b', 'New') });
      }),
    );
    await store.dispatch(updateExercise({ exerciseId: 'b', title: 'b', content: 'New' }));
    expect(loadingSeen).toEqual([true]);
    expect(store.getState().exercise).toEqual({ loading: false, exercises: { branch_0: [lesson('a'), lesson('b', 'New')], branch_1: [lesson('c')] } });
  });

  it('escape the id as one path segment and reject with the fixed text when the service says nothing', async () => {
    const store = storeWithLists();
    server.use(http.patch(serviceUrl('exercise/:id'), () => HttpResponse.json({ error: 'ignored' }, { status: 500 })));
    const result = await store.dispatch(updateExercise({ exerciseId: 'a/../b', title: 'a', content: 'x' }));
    expect(result.payload).toBe('Failed to update exercise');
    expect(new URL(seen[0].url).pathname).toBe('/api/v1/exercise/a%2F..%2Fb');
    expect(store.getState().exercise.loading).toBe(false);
  });
});
